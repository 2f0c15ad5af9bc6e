#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/PellumoExceptionReport.h"

namespace Pellumo::PellumoSpace {

// Turns every exception logged in the application into an "app_exception"
// event, without flooding: repeats within 5 s of the last report are dropped.
class PellumoDebug {
public:
    static constexpr size_t kMaxReportLength = 9000;
    static constexpr float kRepeatSeconds = 5.0f;
    // Reports remembered for the repeat test: a burst of ever-new exceptions
    // (a counter in the message) would otherwise grow the list for good.
    static constexpr size_t kMaxRememberedReports = 64;

    // Only the type "exception" is reported.
    static void LogCallback(std::string_view condition, std::string_view stackTrace, std::string_view type);

    static float lastEventTimestamp();
    static const std::vector<PellumoExceptionReport>& exceptionList();
    static void Reset();
};

}  // namespace Pellumo::PellumoSpace
