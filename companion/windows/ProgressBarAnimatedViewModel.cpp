/*
 * Turns a points total into a level and a fill share, and moves the shown total toward a target
 * over several frames. `_target` is the total asked for and `_shown` the one on display, so they
 * differ while a routine runs. AnimatePointsAdd moves the target and starts Animate, which goes
 * through Show on each frame, so level and fill are always derived from the same value.
 */
#include "companion/windows/ProgressBarAnimatedViewModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "companion/windows/ProgressBarAnimatedSettings.h"
#include "platform/core/Time.h"
#include "ui_framework/hints/IRoutineRunner.h"

namespace Tundralis {

ProgressBarAnimatedViewModel::ProgressBarAnimatedViewModel(std::vector<int> thresholds, int currentValue,
                                                           int currentLevel, int maxLevel,
                                                           const ProgressBarAnimatedSettings* settings,
                                                           Brask::UICore::IRoutineRunner* runner)
    : _thresholds(std::move(thresholds)),
      _maxLevel(std::max(0, maxLevel)),
      _pointsPerSecond(settings != nullptr && settings->PointsPerSecond > 0.0f ? settings->PointsPerSecond : 20.0f),
      _runner(runner),
      _shown(static_cast<float>(currentValue)),
      _target(static_cast<float>(currentValue)) {
    _level.SetValue(std::clamp(currentLevel, 0, _maxLevel));
    Show(_shown);
}

// Counts the thresholds reached, which must be in ascending order. With 3, 8, 16 and a maximum of
// 3, a value of 5 gives level 1 and a fill of (5 - 3) / (8 - 3) = 0.4.
void ProgressBarAnimatedViewModel::Show(float value) {
    _shown = value;
    int level = 0;
    while (level < static_cast<int>(_thresholds.size()) && value >= static_cast<float>(_thresholds[level])) ++level;
    level = std::clamp(level, 0, _maxLevel);
    _level.SetValue(level);
    // Leaving here also keeps `_thresholds[level]` below within bounds.
    if (level >= static_cast<int>(_thresholds.size()) || level >= _maxLevel) {
        _fill.SetValue(1.0f);
        return;
    }
    const float low = level == 0 ? 0.0f : static_cast<float>(_thresholds[level - 1]);
    const float high = static_cast<float>(_thresholds[level]);
    _fill.SetValue(high > low ? std::clamp((value - low) / (high - low), 0.0f, 1.0f) : 1.0f);
}

void ProgressBarAnimatedViewModel::AnimatePointsAdd(int deltaPoints, std::function<void()> increaseStarted,
                                                    std::function<void()> increaseEndEvent) {
    const float last = _thresholds.empty() ? 0.0f : static_cast<float>(_thresholds.back());
    const float from = _shown;
    // Adds to the target, not the shown total, so points still being animated are kept: shown 4,
    // target 6, adding 3 runs from 4 to 9.
    _target = std::clamp(_target + static_cast<float>(deltaPoints), 0.0f, last);
    if (_target == from) {
        if (increaseEndEvent) increaseEndEvent();
        return;
    }
    // Two routines must not drive the bar together, or each would call Show with its own range.
    _animation.Stop();
    _animationInProgress.SetValue(true);
    if (increaseStarted) increaseStarted();
    if (_runner == nullptr) {
        Show(_target);
        _animationInProgress.SetValue(false);
        if (increaseEndEvent) increaseEndEvent();
        return;
    }
    _animation = _runner->StartRoutine(Animate(from, _target, std::move(increaseEndEvent)));
}

Engine::Routine ProgressBarAnimatedViewModel::Animate(float from, float to, std::function<void()> ended) {
    // The time grows with the distance: 4 to 9 at 20 points per second takes 0.25 seconds.
    const float duration = std::abs(to - from) / _pointsPerSecond;
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_yield nullptr;
        elapsed += Engine::Time::UnscaledDeltaTime();
        Show(from + (to - from) * ProgressBarAnimatedSettings::Ease(elapsed / duration));
    }
    // Lands on the exact target without rounding, which the equality test in AnimatePointsAdd
    // relies on.
    Show(to);
    _animationInProgress.SetValue(false);
    if (ended) ended();
}

// Also called by the destructor, since the routine uses this object and must not outlive it. The
// end callback is not run here.
void ProgressBarAnimatedViewModel::Dispose() {
    _animation.Stop();
    _animationInProgress.SetValue(false);
}

}  // namespace Tundralis
