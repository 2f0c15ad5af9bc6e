/*
 * Shifts UTC seconds by the zone's offset at that moment.
 */
#include "companion/LocalClock.h"

#include <cmath>
#include <ctime>

#include "platform/core/Clock.h"

namespace Tundralis {

std::int64_t LocalClock::NowSeconds() { return FromUtcSeconds(Engine::Clock::UtcNowSeconds()); }

double LocalClock::NowSecondsPrecise() {
    const double utc = Engine::Clock::UtcNowSecondsPrecise();
    // The offset is applied to whole seconds and the fraction added back; floor keeps that
    // fraction from being negative.
    const auto whole = static_cast<std::int64_t>(std::floor(utc));
    return static_cast<double>(FromUtcSeconds(whole)) + (utc - static_cast<double>(whole));
}

std::int64_t LocalClock::FromUtcSeconds(std::int64_t utcSeconds) {
    const std::time_t time = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // If the conversion fails, the UTC value is returned unshifted.
    if (localtime_r(&time, &local) == nullptr) return utcSeconds;
    // Seconds east of UTC, so a zone two hours ahead adds 7200.
    return utcSeconds + static_cast<std::int64_t>(local.tm_gmtoff);
}

}  // namespace Tundralis
