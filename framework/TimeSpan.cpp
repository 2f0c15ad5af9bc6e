#include "framework/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "framework/ArgumentError.h"
#include "framework/TextFormat.h"

namespace Brask {

namespace {
constexpr const char* OverflowMessage = "TimeSpan overflowed because the duration is too long.";

TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
    const double milliseconds = std::nearbyint(value * millisecondsPerUnit);
    constexpr double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    if (!(milliseconds <= limit && milliseconds >= -limit)) throw std::overflow_error(OverflowMessage);
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) throw std::overflow_error(OverflowMessage);
    return result;
}

std::int64_t Multiply(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) throw std::overflow_error(OverflowMessage);
    return result;
}
}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    std::int64_t ticks = Multiply(days, TicksPerDay);
    ticks = Add(ticks, Multiply(hours, TicksPerHour));
    ticks = Add(ticks, Multiply(minutes, TicksPerMinute));
    ticks = Add(ticks, Multiply(seconds, TicksPerSecond));
    ticks = Add(ticks, Multiply(milliseconds, TicksPerMillisecond));
    _ticks = ticks;
}

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(Add(_ticks, other._ticks)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result)) throw std::overflow_error(OverflowMessage);
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-() const {
    if (_ticks == INT64_MIN) throw std::overflow_error("Negating the minimum value of a timespan is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Duration() const {
    if (_ticks == INT64_MIN) throw std::overflow_error("The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

std::string TimeSpan::ToString(std::string_view format) const { return TextFormat::FormatTimeSpan(*this, format); }

}  // namespace Brask
