#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The population's and the player's combat classes and rows (called by RegisterCombatTypes).
void RegisterPopulationTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
