/*
 * Serves every time read from one pinned value when it is set and from the system clock otherwise.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>

namespace Engine {

namespace {
std::optional<double> g_pinned;  // process-wide, like the device clock it stands for
}

double Clock::UtcNowSecondsPrecise() {
    if (g_pinned) return *g_pinned;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Floor rounds down before 1970 too: -0.5 gives -1, not 0.
std::int64_t Clock::UtcNowSeconds() { return static_cast<std::int64_t>(std::floor(UtcNowSecondsPrecise())); }

void Clock::Set(std::int64_t unixSeconds) { g_pinned = static_cast<double>(unixSeconds); }

void Clock::SetPrecise(double unixSeconds) { g_pinned = unixSeconds; }

void Clock::Advance(double seconds) {
    // An unpinned clock is first pinned at the current time, so after Advance it no longer runs by
    // itself.
    if (!g_pinned) g_pinned = UtcNowSecondsPrecise();
    *g_pinned += seconds;
}

void Clock::UseDeviceClock() { g_pinned.reset(); }
bool Clock::IsPinned() { return g_pinned.has_value(); }

}  // namespace Engine
