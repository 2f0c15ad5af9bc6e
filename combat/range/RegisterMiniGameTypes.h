#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The shooting range's and the sniper mini-game's classes and row (called by RegisterCombatTypes).
void RegisterMiniGameTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
