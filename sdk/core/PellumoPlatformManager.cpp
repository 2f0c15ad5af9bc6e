/*
 * Packs an event together with the device, install and campaign data of PellumoManager into one
 * envelope for the native side, and forwards analytics and crash-report calls to the native
 * wrapper. SendEvent is the main path: it checks that sending is allowed, cuts an overlong
 * context, fills the envelope, writes it into a reused buffer and passes the text on. The bundle
 * id is worked out once and kept until the application identifier changes.
 */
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
// UTF-8 continuation bytes have the form 10xxxxxx, so masking the top two bits and comparing with
// 0x80 finds them.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

// Counts the bytes that start a character and returns the byte offset of the first character past
// the limit. In "aéb" (4 bytes) characters start at 0, 1 and 3, so a limit of 2 cuts at 3 and a
// limit of 3 cuts nothing.
std::size_t PellumoPlatformManager::ContextCutAt(std::string_view context, size_t maxLength) {
    size_t characters = 0;
    for (size_t i = 0; i < context.size(); ++i) {
        if (IsContinuationByte(context[i])) continue;
        if (characters == maxLength) return i;
        ++characters;
    }
    return std::string_view::npos;
}

// The notice comes on top of maxLength, so a cut text ends up longer than the limit.
std::string PellumoPlatformManager::TruncateContextIfNeeded(std::string_view context, size_t maxLength) {
    const size_t cut = ContextCutAt(context, maxLength);
    if (cut == std::string_view::npos) return std::string(context);
    return std::string(context.substr(0, cut)) + " [Max context length " + std::to_string(maxLength) +
           " chars reached]";
}

// An identifier that does not end in ".dev" comes back unchanged, even with ".dev" in the middle:
// "com.dev.game" stays, while "com.dev.game.dev" becomes "com.game".
std::string PellumoPlatformManager::BundleId(std::string_view applicationIdentifier) {
    std::string id(applicationIdentifier);
    constexpr std::string_view kDev = ".dev";
    if (id.size() < kDev.size() || id.compare(id.size() - kDev.size(), kDev.size(), kDev) != 0) return id;
    size_t at = 0;
    while ((at = id.find(kDev, at)) != std::string::npos) id.erase(at, kDev.size());
    return id;
}

namespace {

// The bundle id of the last application identifier seen: it hardly ever changes.
std::string_view CurrentBundleId() {
    static std::string identifier, bundleId;
    // Tells the first call from a later one with an empty identifier, which would compare equal to
    // the still empty static.
    static bool known = false;
    const std::string& now = Engine::DeviceInfo::ApplicationIdentifier();
    if (!known || now != identifier) {
        identifier = now;
        bundleId = PellumoPlatformManager::BundleId(now);
        known = true;
    }
    // The view points into the static string and holds until a call sees another identifier.
    return bundleId;
}

}  // namespace

void PellumoPlatformManager::SendEvent(std::string_view eventName, int level, int stage, std::string_view context,
                                       std::string_view fps, std::string_view placement, std::string_view adNetwork,
                                       std::string_view networkPlacementID, double revenue, bool batchMode) {
    // Events are dropped here without a log or a queue, so the caller gets no sign of it.
    if (!PellumoManager::initialized || IsEmptyEventName(eventName) ||
        PellumoRemoteConfig::gameInternalSettings.events_disable_all)
        return;

    PellumoSendEventJson envelope;
    envelope.level = level;
    envelope.stage = stage;
    // Only a context past the limit costs a text of its own.
    std::string cutContext;
    if (ContextCutAt(context, kMaxContextLength) != std::string_view::npos) {
        cutContext = TruncateContextIfNeeded(context, kMaxContextLength);
        envelope.context = cutContext;
    } else {
        envelope.context = context;
    }
    envelope.placement = placement;
    envelope.ad_network = adNetwork;
    envelope.network_placement_id = networkPlacementID;
    // A revenue of -1 or below leaves the envelope's own default in place, while 0.0 counts as a
    // value and is set.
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
    envelope.bundle_id = CurrentBundleId();
    envelope.sdk_version = PellumoManager::pellumoVersion();
    envelope.play_time = Engine::PlayerPrefs::GetInt("pellumo_play_time", 0);
    envelope.install_store = PellumoManager::installStore;

    // One reused buffer: the ping sends an event every 20 s on the frame.
    // An event sent from inside the native call gets a buffer of its own.
    static std::string buffer;
    static bool inUse = false;
    std::string own;
    const bool outer = !inUse;
    std::string& out = outer ? buffer : own;
    // Gives the buffer back on every way out, an exception included. A nested call has outer false
    // and must leave inUse set, as the outer call is still using the buffer.
    struct Release {
        bool outer;
        ~Release() {
            if (outer) inUse = false;
        }
    } release{outer};
    inUse = true;
    out.clear();
    // Room for the longest envelope once, so the first big batch does not grow it on the frame.
    if (outer && out.capacity() < kEventTextRoom) out.reserve(kEventTextRoom);
    envelope.AppendTo(out);
    Engine::PellumoJava::SendEvent(eventName, out, fps);
}

void PellumoPlatformManager::CrashReportCustomKey(std::string_view key, std::string_view value) {
    AnalyticsNative::crashReportCustomKey(key, value);
}

void PellumoPlatformManager::CrashReportSetUserId(std::string_view userId) {
    AnalyticsNative::crashReportSetUserId(userId);
}

void PellumoPlatformManager::AnalyticsAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                                                std::string_view adUnitIdentifier, bool banner) {
    AnalyticsNative::analyticsAdRevenue(adType, adRevenue, adNetworkName, adUnitIdentifier, banner);
}

void PellumoPlatformManager::AnalyticsCustomLogEvent(std::string_view eventName,
                                                     const std::vector<std::pair<std::string, std::any>>& parameters) {
    using Value = AnalyticsNative::Value;
    std::vector<std::pair<std::string, Value>> bundle;
    bundle.reserve(parameters.size());
    // any_cast on a pointer matches the exact type and gives null otherwise, so a value stored as
    // const char* is not taken for text and is left out.
    for (const auto& [key, value] : parameters) {
        if (const int* i = std::any_cast<int>(&value)) bundle.emplace_back(key, *i);
        else if (const float* f = std::any_cast<float>(&value)) bundle.emplace_back(key, *f);
        else if (const double* d = std::any_cast<double>(&value)) bundle.emplace_back(key, *d);
        else if (const std::string* s = std::any_cast<std::string>(&value)) bundle.emplace_back(key, *s);
        else if (const std::int64_t* l = std::any_cast<std::int64_t>(&value)) bundle.emplace_back(key, *l);
        else if (const bool* b = std::any_cast<bool>(&value)) bundle.emplace_back(key, *b);
    }
    AnalyticsNative::analyticsCustomLogEvent(eventName, std::move(bundle));
}

void PellumoPlatformManager::AnalyticsLevelEnd(std::int64_t levelNum) {
    AnalyticsNative::analyticsLevelEnd(levelNum);
}

void PellumoPlatformManager::AnalyticsNotifications() { AnalyticsNative::analyticsNotifications(); }

}  // namespace Pellumo::PellumoSpace
