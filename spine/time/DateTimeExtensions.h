#pragma once

#include <cstdint>

#include "spine/time/DateTime.h"

namespace Tundralis {

class DateTimeExtensions {
public:
    // Whole seconds since 1970-01-01 00:00:00, the fraction cut toward zero.
    static std::int64_t ToUnixTimeStamp(DateTime dateTime);
    static DateTime FromUnixTimeStamp(std::int64_t unixTimeStamp);
    // 0001-01-01 00:00:00, the earliest date-time.
    static DateTime MinValue();
    static DateTime FromTimeSpan(Brask::TimeSpan sinceEpoch) { return DateTime(sinceEpoch.ToDuration()); }
    static Brask::TimeSpan Difference(DateTime later, DateTime earlier) {
        return Brask::TimeSpan((later - earlier).count());
    }
};

}  // namespace Tundralis
