/*
 * Turns a timer's end time and length into a progress share and a time-left text on every frame
 * tick while visible. Derived classes supply the timer through ReadTimer.
 */
#include "upgrades/windows/TimerProgressViewModel.h"

#include <algorithm>
#include <cmath>

#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {
// Past this a time span no longer holds the seconds.
constexpr double TimerProgressSpanSeconds = 9.0e11;
}  // namespace

TimerProgressViewModel::TimerProgressViewModel(TimeModel& time) : _time(time) {
    // ReadTimer is still pure virtual while this constructor runs, so it only subscribes and
    // leaves the first update to the derived class.
    _frameTick = Engine::Subscription(_time.FrameTick, [this](int) {
        if (_isVisible) UpdateValues();
    });
}

void TimerProgressViewModel::UpdateValues() {
    std::int64_t doneTime = 0;
    float duration = 0.0f;
    // A stopped timer leaves the last share and text in place.
    if (!ReadTimer(doneTime, duration)) return;
    const float secondsLeft = _time.GetSecondsLeft(doneTime);
    // With 30 seconds left of 120 the share is 0.75.
    _progress.SetValue(duration > 0.0f ? 1.0f - secondsLeft / duration : 1.0f);
    // 12.3 seconds left shows as 13. Clamping precedes the cast because converting a double
    // outside the integer's range is undefined.
    const double whole =
        std::clamp(std::ceil(static_cast<double>(secondsLeft)), -TimerProgressSpanSeconds, TimerProgressSpanSeconds);
    const auto seconds = static_cast<std::int64_t>(whole);
    // The empty-text test lets the first update through even if the value equals the initial -1.
    if (seconds == _shownSeconds && !_timeLeft.Value().empty()) return;
    _shownSeconds = seconds;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

}  // namespace Tundralis
