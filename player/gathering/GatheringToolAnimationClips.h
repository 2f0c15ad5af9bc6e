#pragma once

#include "platform/assets/AssetReference.h"

namespace Tundralis::Gameplay {

// The avatar's clips for one tool; clips are asset references resolved by the animator.
struct GatheringToolAnimationClips {
    Engine::AssetReference GatherClip;
};

}  // namespace Tundralis::Gameplay
