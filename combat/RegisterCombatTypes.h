#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The data-created classes of combat (spawn points, spawn settings, enemies,
// their settings and tree tasks) and the gameplay rows it fills.
void RegisterCombatTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
