/*
 * Turns the device clock and the engine's scaled time into events, a stored next reset moment and
 * countdowns. Update compares the whole scaled seconds with the last count; on a higher one it
 * raises the second tick and then checks the reset, while the frame event goes out on each call.
 * The reset countdown reads the stored moment, which is replaced only once the clock has gone past
 * it.
 */
#include "spine/time/TimeModel.h"

#include <chrono>
#include <cmath>

#include "framework/TextFormat.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "spine/time/DateTimeExtensions.h"

namespace Tundralis {

namespace {

DateTime ResetMomentOfDay(DateTime dateTime) {
    // Midnight of the date plus the reset hour: 15:30 on the 4th gives 02:00 on the 4th, which may
    // already have passed.
    return std::chrono::floor<std::chrono::days>(dateTime) + std::chrono::hours(TimeModel::GlobalResetHour);
}

}  // namespace

// Starting from the earliest date makes the check find a passed reset, so the first moment is set
// by the same path as later ones.
TimeModel::TimeModel() : _dailyResetTime(DateTimeExtensions::MinValue()) { TryUpdateDailyResetTime(); }

DateTime TimeModel::CurrentTimeUtc() {
    // Whole and fractional seconds apart: a double of Unix ticks would lose them.
    const double seconds = Engine::Clock::UtcNowSecondsPrecise();
    const double whole = std::floor(seconds);
    const auto ticks = static_cast<std::int64_t>(whole) * Brask::TimeSpan::TicksPerSecond +
                       std::llround((seconds - whole) * static_cast<double>(Brask::TimeSpan::TicksPerSecond));
    return DateTime(Brask::TimeSpan::ChronoTicks(ticks));
}

float TimeModel::GetSecondsLeft(std::int64_t targetTimeStamp) const {
    // In double: a done time read from a broken save may lie so far off that the integer difference overflows.
    return static_cast<float>(static_cast<double>(targetTimeStamp) -
                              static_cast<double>(DateTimeExtensions::ToUnixTimeStamp(Now())));
}

Brask::TimeSpan TimeModel::GetTimeUntilReset(int daysToAdd) const {
    // With the reset at 02:00 on the 5th, daysToAdd 2 targets 02:00 on the 7th.
    const DateTime target =
        daysToAdd < 1 ? _dailyResetTime : ResetMomentOfDay(_dailyResetTime) + std::chrono::days(daysToAdd);
    const DateTime now = Now();
    return now >= target ? Brask::TimeSpan::Zero() : DateTimeExtensions::Difference(target, now);
}

Brask::TimeSpan TimeModel::GetRemainingTime(std::int64_t requiredMinutes, DateTime startTime) const {
    const DateTime end = startTime + std::chrono::minutes(requiredMinutes);
    const DateTime now = Now();
    return now > end ? Brask::TimeSpan::Zero() : DateTimeExtensions::Difference(end, now);
}

void TimeModel::SetTimeScale(float timeScale) {
    if (std::fabs(timeScale - Engine::Time::TimeScale()) > 0.0001f) Engine::Time::SetTimeScale(timeScale);
}

void TimeModel::SetFixedDeltaTime(float delta) { Engine::Time::SetFixedDeltaTime(delta); }

std::string TimeModel::RoundTimeSpanToString(Brask::TimeSpan span) {
    if (span.TotalDays() >= 1.0) return Brask::TextFormat::Format("{0:%d}d", span);
    if (span.TotalHours() >= 1.0) return Brask::TextFormat::Format("{0:%h}h", span);
    if (span.TotalMinutes() >= 1.0) return Brask::TextFormat::Format("{0:%m}m", span);
    return Brask::TextFormat::Format("{0:%s}s", span);
}

std::string TimeModel::FormatTimeMinSec(int totalSeconds) {
    return Brask::TextFormat::Format("{0:00}:{1:00}", totalSeconds / 60, totalSeconds % 60);
}

void TimeModel::Update() {
    const int seconds = static_cast<int>(Engine::Time::ScaledTime());
    if (seconds > _secondsPassed) {
        // Stored before the event, so a handler that reads SecondsPassed gets the new count.
        _secondsPassed = seconds;
        SecondsTick.Raise(seconds);
        TryUpdateDailyResetTime();
    }
    FrameTick.Raise(static_cast<int>(Engine::Time::FrameCount()));
}

void TimeModel::SetResetTime() {
    const DateTime now = Now();
    DateTime candidate = ResetMomentOfDay(now);
    // At exactly 02:00 today's moment is kept, which agrees with the check below: equality does
    // not count as passed.
    if (now > candidate) candidate += std::chrono::days(1);
    _dailyResetTime = candidate;
}

void TimeModel::TryUpdateDailyResetTime() {
    if (Now() <= _dailyResetTime) return;
    SetResetTime();
    DailyResetTimeHasSet.Raise(_dailyResetTime);
}

}  // namespace Tundralis
