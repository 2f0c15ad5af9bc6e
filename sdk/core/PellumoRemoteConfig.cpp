/*
 * Fetches the game's remote configuration and puts it into the static settings of
 * PellumoRemoteConfig. RemoteConfigRoutine first asks for a version answer, which brings the
 * country and gdpr values and the URL of the configuration document; then the document is
 * downloaded, or the cached copy is used if URL and hash match. Failed requests and unreadable
 * answers lead to LoadLocalGameConfig, which tries the cache and then the built-in file. Once a
 * document is applied, country and then campaign tiers adjust the ad times. Both routes end in
 * Finish, which sets initialized and reports the source.
 */
#include "sdk/core/PellumoRemoteConfig.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/UntrustedJson.h"
#include "platform/io/Application.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Uri.h"
#include "sdk/core/Md5.h"
#include "sdk/core/PellumoLocalization.h"
#include "platform/core/Invariant.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoPlatformManager.h"
#include "sdk/core/PellumoRemoteJSONConfig.h"
#include "sdk/core/RemoteConfigResponse.h"

namespace Pellumo::PellumoSpace {

namespace {

bool g_running = false;

using Engine::Invariant::EqualsIgnoreCase;

// Tries each start position at which part still fits: "us" in "summer_US" is found at 7, the last
// of positions 0 to 7. An empty part matches any text, so the caller has to sort it out first.
bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    for (size_t i = 0; i + part.size() <= text.size(); ++i)
        if (EqualsIgnoreCase(text.substr(i, part.size()), part)) return true;
    return false;
}

// The cache goes to disk on the engine's file writer: the frame that got the
// document never waits for the disk.
Engine::FileWriter::TargetId CacheTarget(const std::filesystem::path& path) {
    return Engine::FileWriter::Shared().Register(path, {.keepBackup = false, .logPrefix = "[Pellumo] "});
}

// Whether the cache is on disk; a write of it still on its way is waited
// for first: it is the file the stored hash belongs to.
bool CacheExists(const std::filesystem::path& path) {
    auto& writer = Engine::FileWriter::Shared();
    if (writer.IsPending(CacheTarget(path))) writer.WaitIdle();
    return Engine::File::Exists(path);
}

// The file's bytes exactly (no byte-order mark skipped), as the hash was taken.
bool ReadBytes(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return false;
    std::ostringstream content;
    content << stream.rdbuf();
    if (stream.bad()) return false;
    bytes = content.str();
    return true;
}

// Takes a whole decimal number with spaces around it: " 12 " gives 12, "12a" fails since only 2 of
// 3 characters were used, and 3000000000 fails on the 32-bit range. On failure value keeps its old
// content.
bool TryParseInt(std::string_view text, int& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return false;
    try {
        size_t used = 0;
        const long long parsed = std::stoll(std::string(text), &used);
        if (used != text.size() || parsed < INT32_MIN || parsed > INT32_MAX) return false;
        value = static_cast<int>(parsed);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// One name serves both the cache file and the built-in resource, for example GameConfig_game_1.2.
// As it holds the app version, an updated app does not pick up the cache of the old one.
void SetCacheNames(std::string_view gameId, std::string_view baseVersion) {
    PellumoRemoteConfig::configCacheFileName = "GameConfig_" + std::string(gameId) + "_" + std::string(baseVersion);
    PellumoRemoteConfig::configCachePath =
        (Engine::Application::PersistentDataPath() / PellumoRemoteConfig::configCacheFileName).string();
}

// Also reached when no document could be applied, so initialized means that the routine is over
// and not that a configuration was read.
void Finish(const char* source) {
    PellumoRemoteConfig::initialized = true;
    g_running = false;
    PellumoManager::SendEventAfterInit("remote_config", source);
}

void TakeCachedPath() {
    PellumoRemoteConfig::LoadLocalGameConfig(PellumoManager::gameId, Engine::DeviceInfo::ApplicationVersion());
}

// Why a configuration document did not apply.
std::string DocumentFault(std::string_view text, const char* empty) {
    // Reached only after a document was refused. The text is parsed again just to tell broken JSON
    // from JSON of the wrong kind, so the cost falls on the failure path alone.
    if (text.empty()) return empty;
    nlohmann::json probe;
    if (auto failure = Engine::UntrustedJson::Parse(text, probe)) return "not JSON (" + *failure + ")";
    return "not a configuration document";
}

void OnDocument(const std::string& url, const std::string& body) {
    if (body.empty() || !PellumoRemoteConfig::ApplyDocument(body)) {
        // Said once, as a failed request is: the game goes on with the cached configuration.
        Engine::Log::Warning("Error while reading the remote config from " + url + ": " +
                             DocumentFault(body, "an empty answer"));
        TakeCachedPath();
        return;
    }
    // Country first, campaign second: both write the same ad times, so where both set one, the
    // campaign's stays. If the country sets two times to 30 and 60 and the campaign only sets the
    // first, to 45, the result is 45 and 60.
    PellumoRemoteConfig::UpdateCountryTimeSettings(PellumoRemoteConfig::adsConfig.additional_time_settings,
                                                   PellumoRemoteConfig::country);
    PellumoRemoteConfig::UpdateCampaignTimeSettings(PellumoRemoteConfig::adsConfig.additional_time_settings,
                                                    PellumoManager::campaign);
    PellumoRemoteConfig::ParseAttributionLevelEndTokens();
    PellumoRemoteConfig::EmbedConfig(body, PellumoManager::gameId);
    Finish("remote");
}

void OnFailure(const std::string& error) {
    Engine::Log::Warning(error);
    TakeCachedPath();
}

std::string ResolveDocumentUrl(const std::string& url) {
    if (url.find("://") != std::string::npos || url.empty()) return url;
    return Engine::Uri::Combine(PellumoManager::ServerUrl(), url);
}

void OnVersion(const std::string& body) {
    RemoteConfigResponse response;
    if (body.empty() || !PellumoRemoteJSONConfig::ReadResponse(body, response)) {
        // A server answering with something else (a proxy's page) is a failure like any other.
        Engine::Log::Warning("Error while reading the remote config version answer: not a JSON object");
        TakeCachedPath();
        return;
    }
    PellumoRemoteConfig::debug = response.debug;
    PellumoRemoteConfig::mediation_debugger = response.mediation_debugger;
    PellumoRemoteConfig::gdpr = response.gdpr;
    PellumoRemoteConfig::country = response.country;
    PellumoRemoteConfig::countryCode = response.country_code;
    // Written before the cache may be taken: LoadLocalGameConfig reads these three back from the
    // preferences and would otherwise put the values of an earlier answer over the ones just set.
    Engine::PlayerPrefs::SetString("pellumo_country", response.country);
    Engine::PlayerPrefs::SetString("pellumo_country_code", response.country_code);
    Engine::PlayerPrefs::SetInt("pellumo_gdpr", response.gdpr ? 1 : 0);
    Engine::PlayerPrefs::Save();

    const std::filesystem::path cache(PellumoRemoteConfig::configCachePath);
    // The download is skipped when three things hold: the answer names the stored URL, the cache
    // file exists, and its bytes hash to the stored value. LoadLocalGameConfig then reads the file
    // again by itself.
    if (Engine::PlayerPrefs::GetString("pellumo_config_url") == response.url && CacheExists(cache)) {
        std::string text;
        if (ReadBytes(cache, text) &&
            PellumoRemoteConfig::ComputeHash(text) == Engine::PlayerPrefs::GetString("pellumo_config_hash")) {
            TakeCachedPath();
            return;
        }
        // Same URL and a file in place, yet it could not be read or its hash differs: this is
        // reported and the document is downloaded again.
        PellumoManager::SendEventAfterInit("config_hash", "invalid");
    }
    Engine::PlayerPrefs::SetString("pellumo_config_url", response.url);
    Engine::PlayerPrefs::Save();
    const std::string documentUrl = ResolveDocumentUrl(response.url);
    // This request carries no app token; its URL may lead to another host than the configured
    // server. The lambda holds its own copy of documentUrl, since the reply can come after this
    // function has returned.
    PellumoRemoteConfig::GetRemoteConfig(
        documentUrl, false, [documentUrl](const std::string& body) { OnDocument(documentUrl, body); }, OnFailure);
}

}  // namespace

bool PellumoRemoteConfig::IsRunning() { return g_running; }

// A call during a fetch or after Finish returns at once, until Reset clears both flags. The cache
// names are set before any request, as OnVersion looks up the cache through configCachePath.
void PellumoRemoteConfig::RemoteConfigRoutine() {
    if (g_running || initialized) return;
    g_running = true;
    SetCacheNames(PellumoManager::gameId, Engine::DeviceInfo::ApplicationVersion());
    if (PellumoManager::ServerUrl().empty()) {
        Engine::Log::Info("[Pellumo] No configuration server set; using the cached or built-in configuration");
        TakeCachedPath();
        return;
    }
    GetRemoteConfig(BuildRemoteConfigUrl(), true, OnVersion, OnFailure);
}

std::string PellumoRemoteConfig::BuildRemoteConfigUrl() {
    using Engine::Uri;
    const std::string path = "configs/version/" + Uri::EscapeDataString(PellumoManager::gameId) + "/" +
                             Uri::EscapeDataString(Engine::DeviceInfo::ApplicationVersion());
    const int requestId = Engine::Random::Range(100000000, 900000000);
    std::string query;
    // Only values are escaped, so keys must be literals without reserved characters. The separator
    // goes in front of each pair but the first, as in request_id=123456789&device_id=abc.
    auto add = [&query](std::string_view key, std::string_view value) {
        if (!query.empty()) query.push_back('&');
        query.append(key);
        query.push_back('=');
        query.append(Uri::EscapeDataString(value));
    };
    add("request_id", std::to_string(requestId));
    add("device_idfa", PellumoManager::deviceIDFA);
    add("device_id", PellumoManager::deviceId);
    add("bundle_id", PellumoPlatformManager::BundleId(Engine::DeviceInfo::ApplicationIdentifier()));
    add("sdk_version", PellumoManager::pellumoVersion());
    add("init_app_ver", PellumoManager::firstGameInstallAppVersion);
    add("init_ts", std::to_string(PellumoManager::firstGameInstallTime));
    add("install_store", PellumoManager::installStore);
    return Uri::Combine(PellumoManager::ServerUrl(), path) + "?" + query;
}

// Without an HTTP client onError runs inside this call, so a caller must have its state set
// beforehand. Either callback may be empty. An error arrives as one text: the prefix with the URL,
// then for example "HTTP/1.1 404 Not Found" or the transport's own message.
void PellumoRemoteConfig::GetRemoteConfig(const std::string& url, bool useAuth,
                                          std::function<void(const std::string&)> onSuccess,
                                          std::function<void(const std::string&)> onError) {
    const std::string prefix = "Error while fetching remote config from " + url + ": ";
    Engine::HttpClient* http = PellumoManager::Http();
    if (http == nullptr) {
        if (onError) onError(prefix + "the SDK is not running");
        return;
    }
    Engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = PellumoManager::configRequestTimeoutSeconds;
    if (useAuth) request.headers.emplace_back("Authorization", "Bearer " + PellumoManager::appToken);
    http->SendAsync(std::move(request), [prefix, onSuccess = std::move(onSuccess),
                                         onError = std::move(onError)](const Engine::HttpResponse& response) {
        if (response.IsSuccess()) {
            if (onSuccess) onSuccess(response.body);
            return;
        }
        std::string error = response.transportOk
                                ? "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason
                                : response.error;
        if (onError) onError(prefix + error);
    });
}

void PellumoRemoteConfig::LoadLocalGameConfig(std::string_view gameId, std::string_view base_version) {
    SetCacheNames(gameId, base_version);
    std::string text;
    bool haveText = false;
    const std::filesystem::path cache(configCachePath);
    if (CacheExists(cache) && ReadBytes(cache, text)) {
        const std::string stored = Engine::PlayerPrefs::GetString("pellumo_config_hash");
        // With no stored hash there is nothing to compare, so the file is taken as it is and left
        // to ApplyDocument to judge.
        haveText = stored.empty() || ComputeHash(text) == stored;
    }
    bool applied = haveText && ApplyDocument(text);
    // A cache that passes its hash but does not read falls back too.
    if (!applied && Engine::Runtime::TryCurrent() != nullptr) {
        const std::string builtIn = Engine::Resources::FindFile(configCacheFileName);
        if (!builtIn.empty()) {
            if (auto asset = Engine::Resources::LoadText(configCacheFileName)) {
                applied = ApplyDocument(asset->GetText());
                // The game's own configuration is content: one it cannot read
                // is not run without.
                if (!applied)
                    Engine::Runtime::Current().ReportContentFailure(Engine::ContentError(
                        builtIn, "", "", DocumentFault(asset->GetText(), "an empty file")));
            }
        }
    }
    if (applied) {
        // These come from the last version answer that was saved, since this route may run without
        // one from this start. The country must be set before its tier is looked up.
        gdpr = Engine::PlayerPrefs::GetInt("pellumo_gdpr", 0) == 1;
        country = Engine::PlayerPrefs::GetString("pellumo_country");
        countryCode = Engine::PlayerPrefs::GetString("pellumo_country_code");
        UpdateCountryTimeSettings(adsConfig.additional_time_settings, country);
        UpdateCampaignTimeSettings(adsConfig.additional_time_settings, PellumoManager::campaign);
    }
    Finish("cached");
}

// The hash goes to the preferences at once, while the file may still be on its way to disk;
// CacheExists bridges that gap by waiting. If handing over the bytes throws, the old hash stays.
void PellumoRemoteConfig::EmbedConfig(std::string_view jsonString, std::string_view gameId) {
    (void)gameId;  // the cache name was fixed when the routine started
    try {
        // Through <cache>.tmp, flushed, then renamed; a failed write is logged
        // by the writer and the hash no longer matches, so the next start
        // downloads again.
        auto& writer = Engine::FileWriter::Shared();
        std::string bytes = writer.TakeBuffer(jsonString.size());
        bytes.assign(jsonString);
        writer.Write(CacheTarget(std::filesystem::path(configCachePath)), std::move(bytes));
        Engine::PlayerPrefs::SetString("pellumo_config_hash", ComputeHash(jsonString));
        Engine::PlayerPrefs::Save();
    } catch (const std::exception&) {
        // The next start downloads again.
    }
}

std::string PellumoRemoteConfig::ComputeHash(std::string_view content) { return Md5::HexDigest(content); }

// Reads into a copy seeded with the current settings, so Read starts from them and not from
// defaults. The settings members are replaced only after it succeeds; PellumoManager::remoteConfig
// is handed to Read directly and lies outside that rule.
bool PellumoRemoteConfig::ApplyDocument(std::string_view text) {
    PellumoRemoteJSONConfig document;
    document.game_settings = gameSettings;
    document.internals = gameInternalSettings;
    document.ad_config = adsConfig;
    document.ad_internals = adsInternalSettings;
    document.ads_placements = adsPlacmentSettings;
    if (!PellumoRemoteJSONConfig::Read(text, document, PellumoManager::remoteConfig)) return false;
    PellumoLocalization::Setup(document.localization);
    gameSettings = std::move(document.game_settings);
    gameInternalSettings = document.internals;
    adsConfig = std::move(document.ad_config);
    adsInternalSettings = std::move(document.ad_internals);
    adsPlacmentSettings = std::move(document.ads_placements);
    // A document without this part leaves the earlier cross promotion settings in place.
    if (document.ads_cross_promo) crossPromoConfig = *document.ads_cross_promo;
    version = std::move(document.version);
    return true;
}

void PellumoRemoteConfig::SetIfHasValue(int& target, const std::optional<int>& value) {
    if (value.has_value()) target = *value;
}

// Writes just the four times; one the tier leaves unset keeps the value of the document or of the
// tier applied before. Leave additional_time_settings untouched here, as the tier passed in may
// live inside it.
void PellumoRemoteConfig::AdsAdditonalTimeSettings(const IAdsTimeSettings& tier) {
    SetIfHasValue(adsConfig.after_first_start, tier.after_first_start);
    SetIfHasValue(adsConfig.after_start, tier.after_start);
    SetIfHasValue(adsConfig.after_rewarded, tier.after_rewarded);
    SetIfHasValue(adsConfig.between_interstitial, tier.between_interstitial);
}

// Compares whole names without regard to case, and the first tier listing the country wins. The
// pointer refers into settings and lasts only while its list of countries is not changed.
const CountryTier* PellumoRemoteConfig::FindLocalCountry(const AdsAdditionalSettings& settings,
                                                         std::string_view countryName) {
    for (const CountryTier& tier : settings.countries)
        for (const std::string& listed : tier.countries)
            if (EqualsIgnoreCase(listed, countryName)) return &tier;
    return nullptr;
}

const CampaignTier* PellumoRemoteConfig::IsCampaignSetInGameSettings(const AdsAdditionalSettings& settings,
                                                                     std::string_view campaign) {
    // A keyword need only occur somewhere in the campaign name: "us" matches "summer_US". Empty
    // keywords are skipped, since they would match every campaign. The first matching tier wins.
    for (const CampaignTier& tier : settings.campaigns)
        for (const std::string& keyword : tier.campaigns)
            if (!keyword.empty() && ContainsIgnoreCase(campaign, keyword)) return &tier;
    return nullptr;
}

void PellumoRemoteConfig::UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                    std::string_view countryName) {
    if (!settings || settings->countries.empty() || countryName.empty()) return;
    const CountryTier* tier = FindLocalCountry(*settings, countryName);
    if (tier == nullptr) return;
    AdsAdditonalTimeSettings(*tier);
    statusOfAdsTimeConfig = tier->id.empty() ? "country" : tier->id;
}

void PellumoRemoteConfig::UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                     std::string_view campaign) {
    if (!settings || settings->campaigns.empty() || campaign.empty()) return;
    const CampaignTier* tier = IsCampaignSetInGameSettings(*settings, campaign);
    if (tier == nullptr) return;
    AdsAdditonalTimeSettings(*tier);
    // Unlike the times, the two switches are taken over without a has-value test, so a matching
    // tier overrides what the document set.
    adsConfig.disable_interstitial = tier->disable_interstitial;
    adsConfig.disable_banner = tier->disable_banner;
    statusOfAdsTimeConfig = tier->id.empty() ? "campaign" : tier->id;
}

// Splits entries at their one colon: "10:abc" gives level 10 and "abc", and "10:" gives level 10
// and an empty text. Entries with no colon, with two, or with a level that is not a number are
// passed over without a log.
void PellumoRemoteConfig::ParseAttributionLevelEndTokens() {
    for (const std::string& text : gameSettings.attribution_level_end_tokens) {
        const size_t colon = text.find(':');
        if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) continue;
        int level = 0;
        if (!TryParseInt(std::string_view(text).substr(0, colon), level)) continue;
        parsedEndTokens.push_back(AttributionLevelEndTokens{level, text.substr(colon + 1)});
    }
}

// Clears both initialized and g_running, the two guards that would keep RemoteConfigRoutine from
// running again.
void PellumoRemoteConfig::Reset() {
    gameSettings = {};
    gameInternalSettings = {};
    adsConfig = {};
    adsInternalSettings = {};
    adsPlacmentSettings.clear();
    crossPromoConfig = {};
    parsedEndTokens.clear();
    version.clear();
    debug = false;
    mediation_debugger = false;
    gdpr = false;
    country.clear();
    countryCode.clear();
    statusOfAdsTimeConfig = "default";
    initialized = false;
    configCacheFileName.clear();
    configCachePath.clear();
    g_running = false;
}

}  // namespace Pellumo::PellumoSpace
