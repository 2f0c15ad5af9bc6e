#pragma once

#include "platform/tween/Sequence.h"
#include "player/gathering/GatheringToolAnimation.h"

namespace Tundralis::Gameplay {

// From scale 0 to 1 over 0.25 s with the tween library's default ease.
class BasicGatheringToolShowAnimation final : public GatheringToolAnimation {
public:
    static constexpr float Duration = 0.25f;

    void Play(std::function<void()> onComplete) override;
    void Stop() override;

private:
    Engine::Sequence _sequence;
    std::function<void()> _onComplete;
};

}  // namespace Tundralis::Gameplay
