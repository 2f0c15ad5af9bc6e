#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The ability description settings.
void RegisterAbilitiesTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
