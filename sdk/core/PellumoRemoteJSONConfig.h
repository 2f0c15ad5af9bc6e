#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/LocalizationData.h"
#include "sdk/core/PellumoAdsConfig.h"
#include "sdk/core/PellumoAdsInternals.h"
#include "sdk/core/PellumoAdsPlacments.h"
#include "sdk/core/PellumoCrossPromoConfig.h"
#include "sdk/core/PellumoGameInternals.h"
#include "sdk/core/PellumoGameSettings.h"
#include "sdk/core/PellumoJsonSettings.h"
#include "sdk/core/RemoteConfigResponse.h"

namespace Brask {
class RemoteGameConfig;
}

namespace Pellumo::PellumoSpace {

// The SDK's configuration document. Read starts from the values already held,
// so a section or member the document lacks (or gives as null) keeps them;
// game_config is read straight into the game's configuration object.
struct PellumoRemoteJSONConfig {
    PellumoGameSettings game_settings;
    PellumoGameInternals internals;
    PellumoAdsConfig ad_config;
    PellumoAdsInternals ad_internals;
    std::vector<PellumoAdsPlacments> ads_placements;
    std::optional<PellumoCrossPromoConfig> ads_cross_promo;  // only when the document has it
    std::vector<LocalizationData> localization;
    std::string version;

    // False (nothing changed) when the text is not a JSON object. Member
    // errors go to the settings' handler and are skipped.
    static bool Read(std::string_view text, PellumoRemoteJSONConfig& into, Brask::RemoteGameConfig* gameConfig,
                     const PellumoJsonSettings& settings);
    // With the SDK's own reader settings.
    static bool Read(std::string_view text, PellumoRemoteJSONConfig& into, Brask::RemoteGameConfig* gameConfig);

    // The version response; false when the text is not a JSON object.
    static bool ReadResponse(std::string_view text, RemoteConfigResponse& into, const PellumoJsonSettings& settings);
    static bool ReadResponse(std::string_view text, RemoteConfigResponse& into);
};

}  // namespace Pellumo::PellumoSpace
