/*
 * Splits a duration into calendar parts and joins the ones worth showing into a short text.
 */
#include "spine/connection/PlayTimeExtensions.h"

namespace Tundralis {

std::string PlayTimeExtensions::SecondsToFormattedTime(std::int64_t seconds, bool excludeSecondsInMinutes,
                                                       bool excludeSecondsInHours) {
    // 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second; the modulo keeps each smaller
    // part below its next unit.
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t secs = seconds % 60;
    const std::string dayPart = days >= 1 ? std::to_string(days) + "d " : std::string();

    if (hours >= 1) {
        std::string text = dayPart + std::to_string(hours) + "h";
        if (minutes > 0) text += " " + std::to_string(minutes) + "min";
        // With zero minutes, 3605 gives "1h 5sec", or "1h" when the flag is set.
        if (secs >= 1 && !excludeSecondsInHours) text += " " + std::to_string(secs) + "sec";
        return text;
    }
    if (minutes >= 1) {
        std::string text = dayPart + std::to_string(minutes) + "min";
        if (secs >= 1 && !excludeSecondsInMinutes) text += " " + std::to_string(secs) + "sec";
        return text;
    }
    return std::to_string(seconds) + "sec";
}

}  // namespace Tundralis
