/*
 * Hides a gathering tool by passing the target scale 0 and the caller's completion callback to the
 * inherited ScaleTo; it adds no fields.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "player/gathering/GatheringToolScaleAnimation.h"

namespace Tundralis::Gameplay {

// From the current scale to 0.
class BasicGatheringToolHideAnimation final : public GatheringToolScaleAnimation {
public:
    ENGINE_CLASS(BasicGatheringToolHideAnimation, GatheringToolScaleAnimation)
    void Play(std::function<void()> onComplete) override { ScaleTo(0.0f, std::move(onComplete)); }
};

}  // namespace Tundralis::Gameplay
