/*
 * Picks a text form for a span by its largest unit in use and fills it through TextFormat.
 * ToTimeString tests components and hands whole spans to custom specifiers, while the two
 * shortened forms test totals and pass ready integers. The methods keep no state.
 */
#include "framework/TimeSpanExtensions.h"

#include "framework/TextFormat.h"

namespace Brask {

std::string TimeSpanExtensions::ToTimeString(const TimeSpan& span) {
    // Components, not totals: a negative span lands in the seconds form and
    // the custom specifiers drop the sign.
    if (span.Days() < 1 && span.Hours() < 1 && span.Minutes() < 1) return TextFormat::Format("{0:%s}s", span);
    if (span.Days() < 1 && span.Hours() < 1) return TextFormat::Format("{0:%m}m {1:%s}s", span, span);
    if (span.Days() < 1) return TextFormat::Format("{0:%h}h {1:%m}m {2:%s}s", span, span, span);
    return TextFormat::Format("{0:%d}d {1:%h}h {2:%m}m", span, span, span);
}

std::string TimeSpanExtensions::ToTimeStringShortened(const TimeSpan& span) {
    // 76.5 hours has a TotalDays of about 3.19; the cast cuts it to 3 and Hours() gives the
    // remaining 4, so the text is "3d 04h" and the half hour is dropped.
    if (span.TotalDays() >= 1) return TextFormat::Format("{0:D1}d {1:D2}h", static_cast<int>(span.TotalDays()), span.Hours());
    if (span.TotalHours() >= 1) return TextFormat::Format("{0:D2}h {1:D2}m", static_cast<int>(span.TotalHours()), span.Minutes());
    return TextFormat::Format("{0:D2}m {1:D2}s", span.Minutes(), span.Seconds());
}

std::string TimeSpanExtensions::ToTimeStringShortenedSimple(const TimeSpan& span) {
    if (span.TotalDays() >= 1) return TextFormat::Format("{0:D1}:{1:D2}", static_cast<int>(span.TotalDays()), span.Hours());
    if (span.TotalHours() >= 1) return TextFormat::Format("{0:D2}:{1:D2}", static_cast<int>(span.TotalHours()), span.Minutes());
    return TextFormat::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

}  // namespace Brask
