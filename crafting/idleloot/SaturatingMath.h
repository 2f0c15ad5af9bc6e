#pragma once

#include <cstdint>
#include <limits>

// Whole-second and count arithmetic of the craft and idle-loot timers that
// never overflows: results saturate at the type's ends and NaN reads as 0.
namespace Tundralis::SaturatingMath {

inline std::int64_t Seconds(float value) {
    if (!(value == value)) return 0;
    if (value >= 9.2e18f) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18f) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

inline int Int(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

inline std::int64_t Sub(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return difference;
}

}  // namespace Tundralis::SaturatingMath
