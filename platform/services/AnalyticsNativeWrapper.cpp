#include "platform/services/AnalyticsNativeWrapper.h"

namespace Engine {

namespace {
struct State {
    std::map<std::string, std::string, std::less<>> customKeys;
    std::string userId;
    std::vector<AnalyticsNativeWrapper::AdRevenue> adRevenues;
    std::vector<std::int64_t> levelEnds;
    bool notificationsStarted = false;
    std::vector<AnalyticsNativeWrapper::CustomEvent> customEvents;
};

State& Current() {
    static State state;
    return state;
}
}  // namespace

void AnalyticsNativeWrapper::crashReportCustomKey(std::string_view key, std::string_view value) {
    Current().customKeys.insert_or_assign(std::string(key), std::string(value));
}

void AnalyticsNativeWrapper::crashReportSetUserId(std::string_view userId) { Current().userId = std::string(userId); }

void AnalyticsNativeWrapper::analyticsAdRevenue(std::string_view adType, double adRevenue,
                                                std::string_view adNetworkName, std::string_view adUnitIdentifier,
                                                bool banner) {
    Current().adRevenues.push_back(AdRevenue{std::string(adType), adRevenue, std::string(adNetworkName),
                                             std::string(adUnitIdentifier), banner});
}

void AnalyticsNativeWrapper::analyticsLevelEnd(std::int64_t levelNum) { Current().levelEnds.push_back(levelNum); }

void AnalyticsNativeWrapper::analyticsNotifications() { Current().notificationsStarted = true; }

void AnalyticsNativeWrapper::analyticsCustomLogEvent(std::string_view eventName,
                                                     std::vector<std::pair<std::string, Value>> bundle) {
    Current().customEvents.push_back(CustomEvent{std::string(eventName), std::move(bundle)});
}

const std::map<std::string, std::string, std::less<>>& AnalyticsNativeWrapper::CustomKeys() {
    return Current().customKeys;
}
const std::string& AnalyticsNativeWrapper::UserId() { return Current().userId; }
const std::vector<AnalyticsNativeWrapper::AdRevenue>& AnalyticsNativeWrapper::AdRevenues() {
    return Current().adRevenues;
}
const std::vector<std::int64_t>& AnalyticsNativeWrapper::LevelEnds() { return Current().levelEnds; }
bool AnalyticsNativeWrapper::NotificationsStarted() { return Current().notificationsStarted; }
const std::vector<AnalyticsNativeWrapper::CustomEvent>& AnalyticsNativeWrapper::CustomEvents() {
    return Current().customEvents;
}

void AnalyticsNativeWrapper::Reset() { Current() = State{}; }

}  // namespace Engine
