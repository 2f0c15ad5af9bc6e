#pragma once

#include "platform/core/ClassBase.h"
#include "platform/tween/Sequence.h"
#include "player/gathering/GatheringToolAnimation.h"

namespace Tundralis::Gameplay {

// A tool animation that scales its target to one value over 0.25 s with
// the tween library's default ease; the kinds differ in where they start.
class GatheringToolScaleAnimation : public GatheringToolAnimation {
public:
    ENGINE_CLASS(GatheringToolScaleAnimation, GatheringToolAnimation)
    static constexpr float Duration = 0.25f;

    void Stop() override;

protected:
    // (Re)starts the scaling to `scale` at once.
    void ScaleTo(float scale, std::function<void()> onComplete);

private:
    Engine::Sequence _sequence;
    std::function<void()> _onComplete;
};

}  // namespace Tundralis::Gameplay
