#pragma once

#include "player/gathering/GatheringToolScaleAnimation.h"

namespace Tundralis::Gameplay {

// From the current scale to 0.
class BasicGatheringToolHideAnimation final : public GatheringToolScaleAnimation {
public:
    void Play(std::function<void()> onComplete) override { ScaleTo(0.0f, std::move(onComplete)); }
};

}  // namespace Tundralis::Gameplay
