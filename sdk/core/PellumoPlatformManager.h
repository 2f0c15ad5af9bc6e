#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsNativeWrapper.h"

namespace Pellumo::PellumoSpace {

// The single exit of every analytics event: wraps it in the envelope and
// hands (name, envelope, fps text) to the native part.
class PellumoPlatformManager {
public:
    // The analytics-and-crash-report service's native wrapper, reached through its static calls.
    using AnalyticsNative = Engine::AnalyticsNativeWrapper;

    static constexpr size_t kMaxContextLength = 10000;
    // The reused event text's room: an envelope with a context of a few kilobytes.
    static constexpr size_t kEventTextRoom = 8192;

    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context,
                          std::string_view fps, std::string_view placement, std::string_view adNetwork,
                          std::string_view networkPlacementID, double revenue, bool batchMode);

    static bool IsEmptyEventName(std::string_view eventName) { return eventName.empty(); }
    // Characters are Unicode code points, so a cut never splits one.
    // Where the text is cut (npos: it fits).
    static std::size_t ContextCutAt(std::string_view context, size_t maxLength);
    static std::string TruncateContextIfNeeded(std::string_view context, size_t maxLength);
    // The application identifier with every ".dev" removed when it ends with ".dev".
    static std::string BundleId(std::string_view applicationIdentifier);

    static void CrashReportCustomKey(std::string_view key, std::string_view value);
    static void CrashReportSetUserId(std::string_view userId);
    static void AnalyticsAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                                   std::string_view adUnitIdentifier, bool banner);
    static void AnalyticsLevelEnd(std::int64_t levelNum);
    // The parameters go over as a native bundle: int, float, double, text, 64-bit integer and bool
    // values by their type; an empty value or one of any other type is left out.
    static void AnalyticsCustomLogEvent(std::string_view eventName,
                                        const std::vector<std::pair<std::string, std::any>>& parameters);
    static void AnalyticsNotifications();
};

}  // namespace Pellumo::PellumoSpace
