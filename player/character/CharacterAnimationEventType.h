#pragma once

#include <string_view>

namespace Tundralis::Gameplay {

// The avatar's animation events; the clips call methods of these names.
enum class CharacterAnimationEventType : int {
    GatheringHit = 0,
    GatheringFailedHit = 1,
    GatheringEnded = 2,
    GatheringFailedEnded = 3,
    GunShot = 4,
    HatPickingStarted = 5,
    HatPickingEnded = 6,
    GunShotEnded = 7,
    FootstepLeft = 8,
    FootstepRight = 9,
    DeathAnimationEnded = 10,
    InterruptEnded = 11,
    ActivateToolParticles = 12,
    DeactivateToolParticles = 13,
    ActivateSecondaryToolParticles = 14,
    DeactivateSecondaryToolParticles = 15,
    MeleeHit = 16,
    FlareTaken = 17,
    FlareOn = 18,
    FlarePullEnded = 19,
};
constexpr int CharacterAnimationEventTypeCount = 20;

// "GatheringHit" ...; "" for a value outside the list.
std::string_view CharacterAnimationEventTypeName(CharacterAnimationEventType type);

}  // namespace Tundralis::Gameplay
