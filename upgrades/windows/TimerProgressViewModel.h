#pragma once

#include <cstdint>
#include <string>

#include "crafting/IProgressViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

class TimeModel;

// The running-timer section of an object's upgrade window: each frame while
// visible and while the timer runs, the share done (1 - seconds left / the
// timer's length; a zero length is a full bar) and the time left rounded up to
// whole seconds, whose text is rebuilt only when that whole second changes.
// The kinds of object differ in where the timer is read and in their looks.
class TimerProgressViewModel : public IProgressViewModel, public Brask::IDisposable {
public:
    ~TimerProgressViewModel() override { Dispose(); }
    TimerProgressViewModel(const TimerProgressViewModel&) = delete;
    TimerProgressViewModel& operator=(const TimerProgressViewModel&) = delete;

    void SetVisibility(bool isVisible) { _isVisible = isVisible; }
    void Dispose() override { _frameTick.Reset(); }

    const std::string& TierSprite() const override { return _none; }
    bool ShowTierIcon() const override { return false; }
    const std::string& CountText() const override { return _none; }
    Brask::Reactive::IReactiveProperty<float>* Progress() override { return &_progress; }
    Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() override { return &_timeLeft; }

protected:
    explicit TimerProgressViewModel(TimeModel& time);

    // The running timer's done time and whole length; false when it does not run.
    virtual bool ReadTimer(std::int64_t& doneTime, float& duration) const = 0;
    // The kind's constructor calls it once, so the section never shows an empty time.
    void UpdateValues();
    const std::string& None() const { return _none; }

private:
    TimeModel& _time;
    bool _isVisible = true;
    std::string _none;
    // The whole seconds last written into the text.
    std::int64_t _shownSeconds = -1;
    Brask::Reactive::ReactiveProperty<float> _progress{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Engine::Subscription _frameTick;
};

}  // namespace Tundralis
