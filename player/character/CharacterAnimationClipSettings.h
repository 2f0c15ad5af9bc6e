#pragma once

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "player/character/CharacterAnimationId.h"

namespace Tundralis::Gameplay {

// One movement clip by its id. Fields: "_animationId" (Walk, WalkCold, Run), "_clip" (a clip document).
struct CharacterAnimationClipSettings {
    CharacterAnimationId _animationId = CharacterAnimationId::Walk;
    std::shared_ptr<const Engine::AnimationClip> _clip;

    CharacterAnimationId AnimationId() const { return _animationId; }
    const std::shared_ptr<const Engine::AnimationClip>& Clip() const { return _clip; }
};

}  // namespace Tundralis::Gameplay
