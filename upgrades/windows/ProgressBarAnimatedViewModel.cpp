/*
 * Animates a points bar across cumulative thresholds. AnimatePointsAdd works out the new total and
 * starts one tween; each step goes through UpdateSegment, which raises the level, moves the
 * segment and publishes the total. A new fill replaces the running one but starts from the shown
 * value.
 */
#include "upgrades/windows/ProgressBarAnimatedViewModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/tween/Tweens.h"

namespace Tundralis {

namespace {
// The smallest positive float, so comparing with it amounts to asking whether a value is above
// zero.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
}

ProgressBarAnimatedViewModel::ProgressBarAnimatedViewModel(std::vector<int> thresholds, int currentValue,
                                                           int currentLevel, int maxLevel,
                                                           const ProgressBarAnimatedSettings* settings)
    : _thresholds(std::move(thresholds)), _maxLevel(std::max(0, maxLevel)) {
    // A designer's unsorted list would make the segments run backwards.
    std::sort(_thresholds.begin(), _thresholds.end());
    if (settings != nullptr) {
        _pointsPerSecond = settings->PointsPerSecond;
        _easeCurve = settings->EaseCurve;
    }
    _current.SetValue(std::clamp(static_cast<float>(currentValue), 0.0f, std::max(0.0f, LastThreshold())));
    // With thresholds 10, 30, 60, level 1 gives the segment 10 to 30 and level 0 gives 0 to 10.
    const bool known = currentLevel >= 0 && currentLevel < ThresholdCount();
    _max.SetValue(known ? Threshold(currentLevel) : LastThreshold());
    _min.SetValue(known && currentLevel >= 1 ? Threshold(currentLevel - 1) : 0.0f);
    _level.SetValue(std::clamp(currentLevel, 0, _maxLevel));
}

bool ProgressBarAnimatedViewModel::AnimationInProgress() const { return _tween.IsActive() && _tween.IsPlaying(); }

void ProgressBarAnimatedViewModel::GetSegmentBounds(int levelIndex, float& segmentMin, float& segmentMax) const {
    if (_thresholds.empty()) {
        segmentMin = segmentMax = 0.0f;
        return;
    }
    // Levels out of range get the nearest segment: with 10, 30, 60, index 5 becomes 2 and returns
    // 30 to 60.
    const int index = std::clamp(levelIndex, 0, ThresholdCount() - 1);
    segmentMin = index == 0 ? 0.0f : Threshold(index - 1);
    segmentMax = Threshold(index);
}

void ProgressBarAnimatedViewModel::AnimatePointsAdd(int deltaPoints, std::function<void()> increaseStarted,
                                                    std::function<void()> increaseEndEvent) {
    const float start = _current.Value();
    // Points of a fill still running count: the new fill goes from the shown
    // value past the old fill's end, so the bar ends on the real total.
    const float base = _tween.IsActive() ? _to : start;
    // Say 12 is shown, a fill is heading for 20 and 15 points are added, with thresholds 10, 30,
    // 60: the target is 35 and the change 23. At 20 points per second times 10 that takes 23 / 200
    // = 0.115 seconds.
    const float target = std::clamp(base + static_cast<float>(deltaPoints), 0.0f, std::max(0.0f, LastThreshold()));
    const float change = std::abs(target - start);
    const float speed = _pointsPerSecond * _durationMult;
    const float duration = speed > Epsilon ? change / speed : 0.0f;
    // Nothing to animate, for example when the bar is already at the last threshold:
    // increaseStarted is not called, but the end callback runs at once, so a caller waiting for it
    // is not left hanging.
    if (!(change > Epsilon)) {
        // A running fill toward an end now cancelled out stops where it is.
        _tween.Kill();
        _increaseEndEvent = nullptr;
        UpdateSegment(target);
        if (increaseEndEvent) increaseEndEvent();
        return;
    }
    if (increaseStarted) increaseStarted();
    _tween.Kill();
    _from = start;
    _to = target;
    _progress = 0.0f;
    // Replaces the callback of a fill that was cut short, which is therefore never called.
    _increaseEndEvent = std::move(increaseEndEvent);
    // The tween runs a plain 0..1 progress; the designer's curve eases it.
    _tween = Engine::Tweens::To([this] { return _progress; },
                                [this](float progress) {
                                    _progress = progress;
                                    UpdateSegment(_from + (_to - _from) * _easeCurve.Evaluate(progress));
                                },
                                1.0f, duration);
    _tween.SetEase(Engine::Ease::Linear).SetUnscaled().SetTarget(this).OnComplete([this, target] {
        // Moved to a local first, so clearing or replacing the member cannot destroy the function
        // while it runs.
        std::function<void()> ended = std::move(_increaseEndEvent);
        _increaseEndEvent = nullptr;
        if (ended) ended();
        UpdateSegment(target);
    });
}

void ProgressBarAnimatedViewModel::UpdateSegment(float total) {
    // Index of the last threshold passed, -1 at level 0. With 10, 30, 60, level 1 and a total of
    // 35, i starts at 0, passes 30 to become 1 with level 2, and stops before 60; the segment is
    // then 30 to 60.
    int i = _level.Value() - 1;
    while (i + 1 < ThresholdCount() && total >= Threshold(i + 1)) {
        // The level stops at _maxLevel, but i goes on, so the segment still follows the total.
        _level.SetValue(std::clamp(i + 2, 0, _maxLevel));
        ++i;
    }
    if (i + 1 < ThresholdCount()) {
        _min.SetValue(i < 0 ? 0.0f : Threshold(i));
        _max.SetValue(Threshold(i + 1));
    } else {
        // Past the last threshold the segment has no width, so a reader must not divide by max -
        // min.
        _min.SetValue(LastThreshold());
        _max.SetValue(LastThreshold());
    }
    // Published last, so whoever reacts to the total finds the level and segment that belong to
    // it.
    _current.SetValue(total);
}

void ProgressBarAnimatedViewModel::Dispose() {
    _tween.Kill();
    _increaseEndEvent = nullptr;
}

}  // namespace Tundralis
