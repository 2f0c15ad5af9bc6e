#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The data-created classes of the root: the game root, the persistent models
// holder and the routine host the reloader runs on.
void RegisterRootTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
