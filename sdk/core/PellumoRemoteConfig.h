#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/AdsAdditionalSettings.h"
#include "sdk/core/AttributionLevelEndTokens.h"
#include "sdk/core/PellumoAdsConfig.h"
#include "sdk/core/PellumoAdsInternals.h"
#include "sdk/core/PellumoAdsPlacments.h"
#include "sdk/core/PellumoCrossPromoConfig.h"
#include "sdk/core/PellumoGameInternals.h"
#include "sdk/core/PellumoGameSettings.h"

namespace Pellumo::PellumoSpace {

// The SDK's configuration: version request, document download or cache, the
// built-in default, and the sections published to the SDK and the game.
// Process-wide. The routine is stepped by the manager on the frame loop; the
// web requests finish on worker threads and are taken up there.
class PellumoRemoteConfig {
public:
    static inline PellumoGameSettings gameSettings;
    static inline PellumoGameInternals gameInternalSettings;
    static inline PellumoAdsConfig adsConfig;
    static inline PellumoAdsInternals adsInternalSettings;
    static inline std::vector<PellumoAdsPlacments> adsPlacmentSettings;
    static inline PellumoCrossPromoConfig crossPromoConfig;
    static inline std::vector<AttributionLevelEndTokens> parsedEndTokens;
    static inline std::string version;
    static inline bool debug = false;
    static inline bool mediation_debugger = false;
    static inline bool gdpr = false;
    static inline std::string country;
    static inline std::string countryCode;
    static inline std::string statusOfAdsTimeConfig = "default";
    static inline bool initialized = false;
    static inline std::string configCacheFileName;
    static inline std::string configCachePath;

    // Started once by the start-up chain; ends with `initialized` on every path.
    static void RemoteConfigRoutine();
    static bool IsRunning();

    static void LoadLocalGameConfig(std::string_view gameId, std::string_view base_version);
    // Writes the cache through a temporary file renamed over it, then stores
    // its hash; errors are ignored.
    static void EmbedConfig(std::string_view jsonString, std::string_view gameId);
    static std::string ComputeHash(std::string_view content);

    // The version request address; every query value is escaped.
    static std::string BuildRemoteConfigUrl();
    static std::string GetRemoteConfigUrl() { return BuildRemoteConfigUrl(); }
    // One GET through the manager's HTTP client, with the configured time
    // limit; answers on the frame loop.
    static void GetRemoteConfig(const std::string& url, bool useAuth, std::function<void(const std::string&)> onSuccess,
                                std::function<void(const std::string&)> onError);

    static bool IsGdprEnabled() { return gameInternalSettings.gdpr_enabled; }
    static bool IsGdprForEurope() { return gdpr; }
    static bool IsNotUserConsentSet() { return IsGdprEnabled() && IsGdprForEurope(); }

    static void UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                          std::string_view countryName);
    static void UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                           std::string_view campaign);
    static void AdsAdditonalTimeSettings(const IAdsTimeSettings& tier);
    static const CountryTier* FindLocalCountry(const AdsAdditionalSettings& settings, std::string_view countryName);
    static const CampaignTier* IsCampaignSetInGameSettings(const AdsAdditionalSettings& settings,
                                                           std::string_view campaign);
    static void SetIfHasValue(int& target, const std::optional<int>& value);

    static void ParseAttributionLevelEndTokens();
    static const std::vector<AttributionLevelEndTokens>& GetParsedTokens() { return parsedEndTokens; }

    // Applies a document text; false when it is not a readable document.
    static bool ApplyDocument(std::string_view text);

    static void Reset();
};

}  // namespace Pellumo::PellumoSpace
