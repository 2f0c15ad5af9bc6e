/*
 * Declares the view model of a station's running upgrade. It publishes progress and time left as
 * reactive properties, refreshed by a frame subscription that is held until Dispose.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "tasks/kinds/ProgressableId.h"
#include "upgrades/windows/IProgresableUpgradeProgressViewModel.h"

namespace Tundralis {

class ProgressablesModel;
class TimeModel;

// The running section of a progressable station: each frame while visible
// the share done (1 - seconds left / the upgrade's duration) and the time
// left rounded up to whole seconds.
class ProgresableUpgradeProgressViewModel final : public IProgresableUpgradeProgressViewModel {
public:
    // Both models are kept by reference and must outlive this object; the first values are set
    // before the constructor returns.
    ProgresableUpgradeProgressViewModel(ProgressablesModel& progressables, TimeModel& time, ProgressableId id);
    ~ProgresableUpgradeProgressViewModel() override { Dispose(); }
    // Not copyable: the frame handler captures this, and a copy would not have a handler of its
    // own.
    ProgresableUpgradeProgressViewModel(const ProgresableUpgradeProgressViewModel&) = delete;
    ProgresableUpgradeProgressViewModel& operator=(const ProgresableUpgradeProgressViewModel&) = delete;

    const std::string& Icon() const override { return _icon; }
    // Points into this object, as TimeLeft does, so neither pointer may be used after it is
    // destroyed.
    Brask::Reactive::IReactiveProperty<float>* Progress() override { return &_progress; }
    Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() override { return &_timeLeft; }
    // Only sets the flag; values that went stale while hidden catch up on the next frame tick.
    void SetVisibility(bool isVisible) override { _isVisible = isVisible; }
    void Dispose() override { _frameTick.Reset(); }

private:
    void UpdateValues();

    ProgressablesModel& _progressables;
    TimeModel& _time;
    ProgressableId _id;
    std::string _icon;
    // Seconds; 0 means that no duration was found.
    float _totalDuration = 0.0f;
    bool _isVisible = true;
    // The whole second last turned into text, compared to avoid formatting it every frame.
    std::int64_t _shownSeconds = -1;
    Brask::Reactive::ReactiveProperty<float> _progress{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Engine::Subscription _frameTick;
};

}  // namespace Tundralis
