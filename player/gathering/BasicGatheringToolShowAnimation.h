/*
 * Declares the growing counterpart of the hide animation: Play takes a completion callback, and
 * the class adds no fields to its base.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "player/gathering/GatheringToolScaleAnimation.h"

namespace Tundralis::Gameplay {

// From scale 0 to 1.
class BasicGatheringToolShowAnimation final : public GatheringToolScaleAnimation {
public:
    ENGINE_CLASS(BasicGatheringToolShowAnimation, GatheringToolScaleAnimation)
    void Play(std::function<void()> onComplete) override;
};

}  // namespace Tundralis::Gameplay
