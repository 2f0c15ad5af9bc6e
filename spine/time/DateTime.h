#pragma once

#include <chrono>

#include "framework/TimeSpan.h"

namespace Tundralis {

// A calendar date with a time of day, always UTC, in ticks of 100 ns (the
// resolution of Brask::TimeSpan, so their difference is exact).
using DateTime = std::chrono::time_point<std::chrono::system_clock, Brask::TimeSpan::ChronoTicks>;

}  // namespace Tundralis
