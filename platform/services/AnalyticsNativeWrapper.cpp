/*
 * Records analytics and crash-report calls in one process-wide state, with no sending. The
 * reporting functions write to it, the readers return references into it, and Reset empties it.
 * Records therefore carry over from one test to the next unless Reset is called between them.
 */
#include "platform/services/AnalyticsNativeWrapper.h"

namespace Engine {

namespace {
// Keys, user id and the notifications flag keep their latest value, while the vectors keep each
// call in order, duplicates included.
struct AnalyticsNativeWrapperState {
    std::map<std::string, std::string, std::less<>> customKeys;
    std::string userId;
    std::vector<AnalyticsNativeWrapper::AdRevenue> adRevenues;
    std::vector<std::int64_t> levelEnds;
    bool notificationsStarted = false;
    std::vector<AnalyticsNativeWrapper::CustomEvent> customEvents;
};

// The state is built on first use, so it is ready even for calls made during static initialization
// elsewhere.
AnalyticsNativeWrapperState& CurrentAnalyticsNativeWrapper() {
    static AnalyticsNativeWrapperState state;
    return state;
}
}  // namespace

// Setting a key again replaces its value. The views are copied into strings because they may not
// outlive the call.
void AnalyticsNativeWrapper::crashReportCustomKey(std::string_view key, std::string_view value) {
    CurrentAnalyticsNativeWrapper().customKeys.insert_or_assign(std::string(key), std::string(value));
}

void AnalyticsNativeWrapper::crashReportSetUserId(std::string_view userId) { CurrentAnalyticsNativeWrapper().userId = std::string(userId); }

void AnalyticsNativeWrapper::analyticsAdRevenue(std::string_view adType, double adRevenue,
                                                std::string_view adNetworkName, std::string_view adUnitIdentifier,
                                                bool banner) {
    CurrentAnalyticsNativeWrapper().adRevenues.push_back(AdRevenue{std::string(adType), adRevenue, std::string(adNetworkName),
                                             std::string(adUnitIdentifier), banner});
}

void AnalyticsNativeWrapper::analyticsLevelEnd(std::int64_t levelNum) { CurrentAnalyticsNativeWrapper().levelEnds.push_back(levelNum); }

void AnalyticsNativeWrapper::analyticsNotifications() { CurrentAnalyticsNativeWrapper().notificationsStarted = true; }

void AnalyticsNativeWrapper::analyticsCustomLogEvent(std::string_view eventName,
                                                     std::vector<std::pair<std::string, Value>> bundle) {
    // The bundle was taken by value, so its parameters are moved into the record, keeping their
    // order and any repeated names.
    CurrentAnalyticsNativeWrapper().customEvents.push_back(CustomEvent{std::string(eventName), std::move(bundle)});
}

// Returns a live reference, not a snapshot: later calls show through it, and a caller who needs
// the old content must copy it.
const std::map<std::string, std::string, std::less<>>& AnalyticsNativeWrapper::CustomKeys() {
    return CurrentAnalyticsNativeWrapper().customKeys;
}
const std::string& AnalyticsNativeWrapper::UserId() { return CurrentAnalyticsNativeWrapper().userId; }
const std::vector<AnalyticsNativeWrapper::AdRevenue>& AnalyticsNativeWrapper::AdRevenues() {
    return CurrentAnalyticsNativeWrapper().adRevenues;
}
const std::vector<std::int64_t>& AnalyticsNativeWrapper::LevelEnds() { return CurrentAnalyticsNativeWrapper().levelEnds; }
bool AnalyticsNativeWrapper::NotificationsStarted() { return CurrentAnalyticsNativeWrapper().notificationsStarted; }
const std::vector<AnalyticsNativeWrapper::CustomEvent>& AnalyticsNativeWrapper::CustomEvents() {
    return CurrentAnalyticsNativeWrapper().customEvents;
}

// Assigns over the state in place, so references from the readers stay bound and then show empty
// containers. References to single elements do not survive.
void AnalyticsNativeWrapper::Reset() { CurrentAnalyticsNativeWrapper() = AnalyticsNativeWrapperState{}; }

}  // namespace Engine
