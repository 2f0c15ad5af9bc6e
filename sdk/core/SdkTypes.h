#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Pellumo {

// Every data-created class of the SDK (its settings assets), and the start-up
// steps of its persistent models.
void RegisterSdkTypes(Engine::TypeRegistry& registry);

}  // namespace Pellumo
