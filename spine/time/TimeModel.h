#pragma once

#include <cstdint>
#include <string>

#include "framework/TimeSpan.h"
#include "platform/core/Event.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "spine/time/DateTime.h"

namespace Tundralis {

// The game's clock service: a tick per whole second of game time and one per
// frame, UTC now from the device clock, the daily reset at 02:00 UTC, and
// countdown texts.
class TimeModel final : public ModelBase, public IUpdateListener {
public:
    static constexpr int GlobalResetHour = 2;

    // Sets the first daily reset moment.
    TimeModel();

    // The whole seconds of game time passed (one tick with the latest count
    // when several pass in one frame).
    Engine::Event<int> SecondsTick;
    // The engine's frame count.
    Engine::Event<int> FrameTick;
    // The new next reset moment, raised when the previous one has passed.
    Engine::Event<DateTime> DailyResetTimeHasSet;

    static DateTime CurrentTimeUtc();
    static DateTime Now() { return CurrentTimeUtc(); }

    int SecondsPassed() const { return _secondsPassed; }
    DateTime DailyResetTime() const { return _dailyResetTime; }

    // The target minus now, in seconds; negative once the target has passed.
    float GetSecondsLeft(std::int64_t targetTimeStamp) const;
    // Until the next reset (daysToAdd < 1), else until 02:00 of the reset's
    // date plus daysToAdd days; zero once that moment is reached.
    Brask::TimeSpan GetTimeUntilReset(int daysToAdd) const;
    // startTime plus requiredMinutes, minus now; zero once passed.
    Brask::TimeSpan GetRemainingTime(std::int64_t requiredMinutes, DateTime startTime) const;
    // Changes the engine's time scale only when it differs by more than 0.0001.
    void SetTimeScale(float timeScale);
    void SetFixedDeltaTime(float delta);

    // The largest whole unit only: "1d", "23h", "59m", "59s".
    static std::string RoundTimeSpanToString(Brask::TimeSpan span);
    // Minutes (not limited to 59) and seconds, two digits at least: 3725 gives "62:05".
    static std::string FormatTimeMinSec(int totalSeconds);

    void Update() override;

private:
    void SetResetTime();
    void TryUpdateDailyResetTime();

    int _secondsPassed = 0;
    DateTime _dailyResetTime;
};

}  // namespace Tundralis
