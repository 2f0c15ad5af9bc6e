#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The data-created classes of the gameplay states: the scene contexts.
void RegisterGameplayTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
