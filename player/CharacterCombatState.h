#pragma once

namespace Tundralis::Gameplay {

// The player's automatic combat state.
enum class CharacterCombatState { NotInCombat = 0, InCombat = 1, Shooting = 2, Melee = 3 };

}  // namespace Tundralis::Gameplay
