/*
 * Turns advert data into compact JSON strings and, for three kinds of report, sends them on as
 * events. The builders fill an insertion-ordered JSON object or array and pass it through one
 * shared dump helper, so the order of the assignments is the order of the keys in the text. The
 * Send functions at the end pair a builder with PellumoManager::SendEvent; the other builders
 * return their text to the caller. No state is kept here: the custom data is read from the
 * preferences and PellumoManager at the moment of the call.
 */
#include "sdk/ads/PellumoAdsReports.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/TextFormat.h"
#include "platform/io/PlayerPrefs.h"
#include "sdk/core/PellumoManager.h"

namespace Pellumo::PellumoSpace {

namespace {

using Ordered = nlohmann::ordered_json;

// Writes on one line and leaves non-ASCII text unescaped. The replace handler puts U+FFFD in place
// of invalid UTF-8, such as a broken network message, where the default handler would throw.
std::string Dump(const Ordered& value) { return value.dump(-1, ' ', false, Ordered::error_handler_t::replace); }

// Gives text, so values passed through here appear in the JSON as quoted strings, not numbers.
std::string Number(long long value) { return Brask::TextFormat::FormatInteger(value); }

}  // namespace

// Scales by 100,000: a revenue of 0.002 becomes 200 before formatting.
std::string PellumoAdsReports::RevenueCpm(double revenue) {
    return Brask::TextFormat::FormatDouble(revenue * 100.0 * 1000.0);
}

long long PellumoAdsReports::RoundDuration(double seconds) {
    // Converting NaN or infinity to an integer is undefined, so both count as 0.
    if (!std::isfinite(seconds)) return 0;
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<long long>(std::nearbyint(seconds));
}

// The kind selects the leading keys: Loaded and Review start with the waterfall, the rest with a
// placement. The placement argument is used just by the kinds that reach the last branch; Banner
// and AppOpen write fixed names.
std::string PellumoAdsReports::AdInfoContext(InfoContext kind, const Engine::AdInfo& info,
                                             std::string_view placement, double durationSeconds,
                                             std::string_view reviewCreativeId) {
    Ordered context = Ordered::object();
    const bool loaded = kind == InfoContext::Loaded || kind == InfoContext::Review;
    if (loaded) {
        context["waterfall_info_name"] = info.waterfall.name;
        context["waterfall_info_latency"] = Number(info.waterfall.latencyMillis);
    } else if (kind == InfoContext::Banner) {
        context["placement"] = "banner";
    } else if (kind == InfoContext::AppOpen) {
        context["placement"] = "app_open";
    } else {
        context["placement"] = std::string(placement);
    }
    context["network"] = info.networkName;
    context["ad_unit_identifier"] = info.adUnitIdentifier;
    context["network_placement"] = info.networkPlacement;
    context["creative_identifier"] = info.creativeIdentifier;
    if (kind == InfoContext::Review) context["ad_review_creative_id"] = std::string(reviewCreativeId);
    // The placement held by the advert info itself, kept under its own key beside the caller's
    // "placement".
    context["ad_info_placement"] = info.placement;
    context["revenue_cpm"] = RevenueCpm(info.revenue);
    if (kind == InfoContext::Closed) context["duration"] = Number(RoundDuration(durationSeconds));
    return Dump(context);
}

// The latency goes in unconverted here, while the rewarded variant writes it as a string; merging
// the two would change one payload.
std::string PellumoAdsReports::SerializeErrorData(const Engine::AdErrorInfo& error) {
    Ordered context = Ordered::object();
    context["error_info"] = error.message;
    context["waterfall_info_name"] = error.waterfall.name;
    context["waterfall_info_latency"] = error.waterfall.latencyMillis;
    return Dump(context);
}

std::string PellumoAdsReports::SerializeRewardedErrorData(const Engine::AdErrorInfo& error) {
    Ordered context = Ordered::object();
    context["error_info"] = error.message;
    context["waterfall_info_name"] = error.waterfall.name;
    context["waterfall_info_latency"] = Number(error.waterfall.latencyMillis);
    return Dump(context);
}

std::string PellumoAdsReports::WaterfallJson(const Engine::AdWaterfall& waterfall) {
    Ordered list = Ordered::array();
    for (const Engine::AdNetworkResponse& response : waterfall.networkResponses) {
        Ordered entry = Ordered::object();
        entry["network_name"] = response.networkName;
        entry["ad_load_state"] = response.adLoadState;
        entry["latency"] = Number(response.latencyMillis);
        // Both error keys are present in every entry, empty when the response has no error, so the
        // entries share one shape.
        entry["error_code"] = response.hasError ? response.errorCode : std::string();
        entry["error_message"] = response.hasError ? response.errorMessage : std::string();
        list.push_back(std::move(entry));
    }
    return Dump(list);
}

std::string PellumoAdsReports::NetworksInfo(const std::vector<Engine::MediatedNetwork>& networks) {
    Ordered byName = Ordered::object();
    for (const Engine::MediatedNetwork& network : networks) {
        Ordered versions = Ordered::object();
        versions["AdapterVersion"] = network.adapterVersion;
        versions["SdkVersion"] = network.sdkVersion;
        // Keyed by name: a repeated network keeps its first position but takes the later versions.
        byName[network.name] = std::move(versions);
    }
    Ordered context = Ordered::object();
    context["network_info"] = std::move(byName);
    return Dump(context);
}

std::string PellumoAdsReports::BuildAdCustomData(std::string_view placement) {
    Ordered data = Ordered::object();
    data["placement"] = std::string(placement);
    // Preferences not yet stored are reported as 0.
    data["level"] = Engine::PlayerPrefs::GetInt("pellumo_level", 0);
    data["app_version"] = PellumoManager::appVersion;
    data["app_init_version"] = PellumoManager::firstGameInstallAppVersion;
    data["play_time"] = Engine::PlayerPrefs::GetInt("pellumo_play_time", 0);
    data["session_count"] = Engine::PlayerPrefs::GetInt("pellumo_game_start_count", 0);
    data["session_id"] = PellumoManager::sessionId;
    data["source"] = PellumoManager::source;
    data["campaign"] = PellumoManager::campaign;
    data["creative"] = PellumoManager::creative;
    data["device_os"] = PellumoManager::deviceOS;
    data["sdk_version"] = PellumoManager::pellumoVersion();
    return Dump(data);
}

void PellumoAdsReports::SendWaterfallInfo(std::string_view eventName, const Engine::AdInfo& info) {
    PellumoManager::SendEvent(eventName, WaterfallJson(info.waterfall));
}

void PellumoAdsReports::SendWaterfallErrorInfo(std::string_view eventName, const Engine::AdErrorInfo& error) {
    PellumoManager::SendEvent(eventName, WaterfallJson(error.waterfall));
}

void PellumoAdsReports::SendNetworkSdkInfo(const std::vector<Engine::MediatedNetwork>& networks) {
    PellumoManager::SendEvent("networks_info", NetworksInfo(networks));
}

}  // namespace Pellumo::PellumoSpace
