#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The done time of an upgrade as the progressables and the base objects write
// it: the start plus the authored duration in whole seconds, never past the
// end of the 64-bit range.
namespace Tundralis::UpgradeTimes {

// Whole seconds toward zero; NaN and negatives are none, and a huge duration
// stays far enough below the end that adding it to a clock cannot overflow.
inline std::int64_t WholeSeconds(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    if (seconds >= 9.0e18f) return std::numeric_limits<std::int64_t>::max() / 2;
    return static_cast<std::int64_t>(std::trunc(seconds));
}

inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
    return a + b;
}

}  // namespace Tundralis::UpgradeTimes
