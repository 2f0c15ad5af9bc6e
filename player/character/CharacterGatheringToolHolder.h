#pragma once

namespace Tundralis::Gameplay {

// Where a gathering tool attaches in the avatar's hand (each tool view names the one it needs).
enum class CharacterGatheringToolHolder : int { RightHand = 0, RightShoulder = 1, ShovelHand = 2 };

}  // namespace Tundralis::Gameplay
