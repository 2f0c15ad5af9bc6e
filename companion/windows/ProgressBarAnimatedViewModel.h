#pragma once

#include <functional>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"

namespace Brask::UICore {
class IRoutineRunner;
}

namespace Tundralis {

class ProgressBarAnimatedSettings;

// A points bar over cumulative level thresholds (3, 8, 16: level 1 at 3
// points...). Adding points animates the shown total toward the new one and
// raises the level as each threshold is passed.
class ProgressBarAnimatedViewModel : public Brask::IDisposable {
public:
    // `settings` null: the defaults; `runner` null: an addition shows at once.
    ProgressBarAnimatedViewModel(std::vector<int> thresholds, int currentValue, int currentLevel, int maxLevel,
                                 const ProgressBarAnimatedSettings* settings, Brask::UICore::IRoutineRunner* runner);
    ~ProgressBarAnimatedViewModel() override { Dispose(); }

    // Held in 0..maxLevel.
    Brask::Reactive::ReactiveProperty<int>& Level() { return _level; }
    Brask::Reactive::ReactiveProperty<bool>& AnimationInProgress() { return _animationInProgress; }
    // The shown share of the current level, 0..1 (1 at the maximum level).
    Brask::Reactive::ReactiveProperty<float>& Fill() { return _fill; }
    float ShownValue() const { return _shown; }

    // Animates from the shown total to the total plus `deltaPoints` (held in 0..last threshold);
    // `increaseStarted` as the animation begins, `increaseEndEvent` when it ends (at once when nothing moves).
    void AnimatePointsAdd(int deltaPoints, std::function<void()> increaseStarted, std::function<void()> increaseEndEvent);

    void Dispose() override;

private:
    void Show(float value);
    Engine::Routine Animate(float from, float to, std::function<void()> ended);

    std::vector<int> _thresholds;
    int _maxLevel;
    float _pointsPerSecond;
    Brask::UICore::IRoutineRunner* _runner;
    float _shown;
    float _target;
    Brask::Reactive::ReactiveProperty<int> _level;
    Brask::Reactive::ReactiveProperty<bool> _animationInProgress;
    Brask::Reactive::ReactiveProperty<float> _fill;
    Engine::RoutineHandle _animation;
};

}  // namespace Tundralis
