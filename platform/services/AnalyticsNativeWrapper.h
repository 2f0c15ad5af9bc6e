/*
 * Offers static functions in two groups, one that reports and one that reads back what was
 * reported, so callers need no instance and share the same records.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// Stand-in for the analytics-and-crash-report service's native wrapper: it
// keeps what it is told so tests and the host can read it back.
class AnalyticsNativeWrapper {
public:
    using Value = std::variant<int, float, double, std::string, std::int64_t, bool>;

    // One reported payment, with the arguments stored as given: no rounding, currency or range
    // check is applied.
    struct AdRevenue {
        std::string adType;
        double revenue = 0.0;
        std::string networkName;
        std::string adUnitIdentifier;
        bool banner = false;
    };

    // Parameters are a vector of pairs, not a map, so tests can check their order and repeated
    // names are kept.
    struct CustomEvent {
        std::string name;
        std::vector<std::pair<std::string, Value>> parameters;
    };

    static void crashReportCustomKey(std::string_view key, std::string_view value);
    static void crashReportSetUserId(std::string_view userId);
    static void analyticsAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                                   std::string_view adUnitIdentifier, bool banner);
    static void analyticsLevelEnd(std::int64_t levelNum);
    static void analyticsNotifications();
    static void analyticsCustomLogEvent(std::string_view eventName,
                                        std::vector<std::pair<std::string, Value>> bundle);

    // What it was told.
    static const std::map<std::string, std::string, std::less<>>& CustomKeys();
    static const std::string& UserId();
    static const std::vector<AdRevenue>& AdRevenues();
    static const std::vector<std::int64_t>& LevelEnds();
    // Becomes true on the first analyticsNotifications call and stays so until Reset.
    static bool NotificationsStarted();
    static const std::vector<CustomEvent>& CustomEvents();

    // Returns everything to its initial state, including the user id and the notifications flag.
    static void Reset();
};

}  // namespace Engine
