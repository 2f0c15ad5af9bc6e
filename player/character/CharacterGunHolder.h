#pragma once

namespace Tundralis::Gameplay {

// Where a gun attaches on the avatar (each gun view names the one it needs).
enum class CharacterGunHolder : int { OneHand = 0, TwoHandsHip = 1, TwoHandsShoulder = 2 };

}  // namespace Tundralis::Gameplay
