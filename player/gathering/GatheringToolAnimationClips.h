#pragma once

#include <memory>

#include "platform/animation/AnimationClip.h"

namespace Tundralis::Gameplay {

// The avatar's gathering clip for one tool.
struct GatheringToolAnimationClips {
    std::shared_ptr<const Engine::AnimationClip> _gatherClip;
    const std::shared_ptr<const Engine::AnimationClip>& GatherClip() const { return _gatherClip; }
};

}  // namespace Tundralis::Gameplay
