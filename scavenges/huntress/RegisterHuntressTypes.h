#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The huntress's event assets, her NPC and its parts, her locker and
// behaviour, her requirement lines and the gameplay row of her model.
void RegisterHuntressTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
