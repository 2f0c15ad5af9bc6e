#pragma once

#include <functional>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// A segmented points bar over cumulative level thresholds: segment `Level`
// runs from threshold Level - 1 (0 for the first) to threshold Level.
class IPogressBarAnimatedViewModel : public Brask::IDisposable {
public:
    static constexpr float _durationMult = 10.0f;

    virtual bool AnimationInProgress() const = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& Min() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& Max() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& Current() = 0;
    virtual Brask::Reactive::IReactiveProperty<int>& Level() = 0;
    virtual int MaxLevel() const = 0;
    // Either callback may be empty; the end one runs at once when nothing moves.
    virtual void AnimatePointsAdd(int deltaPoints, std::function<void()> increaseStarted,
                                  std::function<void()> increaseEndEvent) = 0;
    virtual void GetSegmentBounds(int levelIndex, float& segmentMin, float& segmentMax) const = 0;
};

}  // namespace Tundralis
