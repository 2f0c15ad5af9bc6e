#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The data-created classes of the companion dog (its actor, states, tree
// conditions, settings) and the gameplay rows it fills.
void RegisterCompanionTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
