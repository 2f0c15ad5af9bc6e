#pragma once

#include <string>

#include "framework/TimeSpan.h"

namespace Brask {

// The fixed texts of countdowns (crafting, upgrades, passes, offers).
class TimeSpanExtensions {
public:
    // "5s", "3m 5s", "2h 3m 5s" or "1d 0h 12m", chosen by the span's components.
    static std::string ToTimeString(const TimeSpan& span);
    // "3d 04h", "05h 09m" or "00m 42s", chosen by the span's totals.
    static std::string ToTimeStringShortened(const TimeSpan& span);
    // The same three cases as clock texts: "3:04", "05:09", "00:42".
    static std::string ToTimeStringShortenedSimple(const TimeSpan& span);
};

}  // namespace Brask
