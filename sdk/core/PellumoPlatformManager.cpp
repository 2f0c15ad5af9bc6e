#include "sdk/core/PellumoPlatformManager.h"

#include "platform/io/PlayerPrefs.h"
#include "platform/services/AnalyticsNativeWrapper.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "sdk/core/PellumoSendEventJson.h"

namespace Pellumo::PellumoSpace {

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string PellumoPlatformManager::TruncateContextIfNeeded(std::string_view context, size_t maxLength) {
    size_t characters = 0;
    for (size_t i = 0; i < context.size(); ++i) {
        if (IsContinuationByte(context[i])) continue;
        if (characters == maxLength)
            return std::string(context.substr(0, i)) + " [Max context length " + std::to_string(maxLength) +
                   " chars reached]";
        ++characters;
    }
    return std::string(context);
}

std::string PellumoPlatformManager::BundleId(std::string_view applicationIdentifier) {
    std::string id(applicationIdentifier);
    constexpr std::string_view kDev = ".dev";
    if (id.size() < kDev.size() || id.compare(id.size() - kDev.size(), kDev.size(), kDev) != 0) return id;
    size_t at = 0;
    while ((at = id.find(kDev, at)) != std::string::npos) id.erase(at, kDev.size());
    return id;
}

void PellumoPlatformManager::SendEvent(std::string_view eventName, int level, int stage, std::string_view context,
                                       std::string_view fps, std::string_view placement, std::string_view adNetwork,
                                       std::string_view networkPlacementID, double revenue, bool batchMode) {
    if (!PellumoManager::initialized || IsEmptyEventName(eventName) ||
        PellumoRemoteConfig::gameInternalSettings.events_disable_all)
        return;

    PellumoSendEventJson envelope;
    envelope.level = level;
    envelope.stage = stage;
    envelope.context = TruncateContextIfNeeded(context, kMaxContextLength);
    envelope.placement = std::string(placement);
    envelope.ad_network = std::string(adNetwork);
    envelope.network_placement_id = std::string(networkPlacementID);
    if (revenue > -1.0) envelope.revenue = revenue;
    envelope.batch_mode = batchMode;
    envelope.app_ver = PellumoManager::appVersion;
    envelope.device = PellumoManager::device;
    envelope.device_id = PellumoManager::deviceId;
    envelope.device_idfa = PellumoManager::deviceIDFA;
    envelope.device_os = PellumoManager::deviceOS;
    envelope.source = PellumoManager::source;
    envelope.campaign = PellumoManager::campaign;
    envelope.creative = PellumoManager::creative;
    envelope.tracker = PellumoManager::tracker;
    envelope.external_device_id = PellumoManager::externalDeviceId;
    envelope.source_app_id = PellumoManager::sourceAppId;
    envelope.init_app_ver = PellumoManager::firstGameInstallAppVersion;
    envelope.init_ts = PellumoManager::firstGameInstallTime;
    envelope.bundle_id = BundleId(Engine::DeviceInfo::ApplicationIdentifier());
    envelope.sdk_version = PellumoManager::pellumoVersion();
    envelope.play_time = Engine::PlayerPrefs::GetInt("pellumo_play_time", 0);
    envelope.install_store = PellumoManager::installStore;

    Engine::PellumoJava::SendEvent(eventName, envelope.ToJson(), fps);
}

void PellumoPlatformManager::CrashReportCustomKey(std::string_view key, std::string_view value) {
    Engine::AnalyticsNativeWrapper::crashReportCustomKey(key, value);
}

void PellumoPlatformManager::CrashReportSetUserId(std::string_view userId) {
    Engine::AnalyticsNativeWrapper::crashReportSetUserId(userId);
}

void PellumoPlatformManager::AnalyticsLevelEnd(std::int64_t levelNum) {
    Engine::AnalyticsNativeWrapper::analyticsLevelEnd(levelNum);
}

void PellumoPlatformManager::AnalyticsNotifications() { Engine::AnalyticsNativeWrapper::analyticsNotifications(); }

}  // namespace Pellumo::PellumoSpace
