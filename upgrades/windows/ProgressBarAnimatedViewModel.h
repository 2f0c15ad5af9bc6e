#pragma once

#include <functional>
#include <vector>

#include "framework/reactive/ReactiveProperty.h"
#include "platform/tween/Tween.h"
#include "upgrades/windows/IPogressBarAnimatedViewModel.h"
#include "upgrades/windows/ProgressBarAnimatedSettings.h"

namespace Tundralis {

// A points bar over cumulative level thresholds (10, 30, 60: level 1 from 10
// points...). Adding points tweens the shown total toward the new one, moving
// the segment and raising the level as each threshold is passed; levels never
// fall.
class ProgressBarAnimatedViewModel : public IPogressBarAnimatedViewModel {
public:
    // `settings` null: the defaults.
    ProgressBarAnimatedViewModel(std::vector<int> thresholds, int currentValue, int currentLevel, int maxLevel,
                                 const ProgressBarAnimatedSettings* settings);
    ~ProgressBarAnimatedViewModel() override { Dispose(); }
    ProgressBarAnimatedViewModel(const ProgressBarAnimatedViewModel&) = delete;
    ProgressBarAnimatedViewModel& operator=(const ProgressBarAnimatedViewModel&) = delete;

    bool AnimationInProgress() const override;
    Brask::Reactive::ReactiveProperty<float>& Min() override { return _min; }
    Brask::Reactive::ReactiveProperty<float>& Max() override { return _max; }
    Brask::Reactive::ReactiveProperty<float>& Current() override { return _current; }
    Brask::Reactive::ReactiveProperty<int>& Level() override { return _level; }
    int MaxLevel() const override { return _maxLevel; }
    void AnimatePointsAdd(int deltaPoints, std::function<void()> increaseStarted,
                          std::function<void()> increaseEndEvent) override;
    void GetSegmentBounds(int levelIndex, float& segmentMin, float& segmentMax) const override;

    // Kills a running fill without its end callback.
    void Dispose() override;

private:
    float Threshold(int index) const { return static_cast<float>(_thresholds[static_cast<size_t>(index)]); }
    int ThresholdCount() const { return static_cast<int>(_thresholds.size()); }
    float LastThreshold() const { return _thresholds.empty() ? 0.0f : Threshold(ThresholdCount() - 1); }
    void UpdateSegment(float total);

    std::vector<int> _thresholds;
    int _maxLevel;
    // Copied from the settings asset, which may go first.
    float _pointsPerSecond = 20.0f;
    Engine::AnimationCurve _easeCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Brask::Reactive::ReactiveProperty<float> _min;
    Brask::Reactive::ReactiveProperty<float> _max;
    Brask::Reactive::ReactiveProperty<float> _current;
    Brask::Reactive::ReactiveProperty<int> _level;
    Engine::Tween _tween;
    // The running fill's ends and progress; the callback lives here so the
    // tween's own capture stays small.
    float _from = 0.0f;
    float _to = 0.0f;
    float _progress = 0.0f;
    std::function<void()> _increaseEndEvent;
};

}  // namespace Tundralis
