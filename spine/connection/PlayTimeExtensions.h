#pragma once

#include <cstdint>
#include <string>

namespace Tundralis {

// Short texts of durations, for the cloud-save conflict window.
class PlayTimeExtensions {
public:
    // "1d 1h 1min 1sec", "2min 5sec", "45sec": hours with minutes and seconds,
    // or minutes with seconds, after the day part; below a minute the whole
    // duration in seconds. Zero parts are left out; the exclude flags drop the
    // seconds after minutes or after hours.
    static std::string SecondsToFormattedTime(std::int64_t seconds, bool excludeSecondsInMinutes,
                                              bool excludeSecondsInHours);
};

}  // namespace Tundralis
