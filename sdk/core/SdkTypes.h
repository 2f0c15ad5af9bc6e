#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Pellumo {

// Every data-created class of the SDK (its settings asset).
void RegisterSdkTypes(Engine::TypeRegistry& registry);

}  // namespace Pellumo
