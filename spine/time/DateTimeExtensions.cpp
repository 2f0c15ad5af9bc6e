/*
 * Converts between DateTime's 100 ns ticks and whole Unix seconds, and builds the lower date bound
 * from the calendar.
 */
#include "spine/time/DateTimeExtensions.h"

namespace Tundralis {

std::int64_t DateTimeExtensions::ToUnixTimeStamp(DateTime dateTime) {
    // duration_cast truncates: half a second before the epoch gives 0, not -1.
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

DateTime DateTimeExtensions::FromUnixTimeStamp(std::int64_t unixTimeStamp) {
    return DateTime(std::chrono::seconds(unixTimeStamp));
}

DateTime DateTimeExtensions::MinValue() {
    using namespace std::chrono;
    return DateTime(sys_days(year(1) / January / 1).time_since_epoch());
}

}  // namespace Tundralis
