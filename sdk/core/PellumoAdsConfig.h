/*
 * Holds advert timings and switches as plain data, where the defaults below stand for any member
 * that nothing assigns.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/AdsAdditionalSettings.h"

namespace Pellumo::PellumoSpace {

// Section ad_config of the configuration document (after the tier overrides).
struct PellumoAdsConfig {
    int after_start = 30;
    int between_interstitial = 35;
    std::vector<int> between_interstitial_array;
    int after_rewarded = 45;
    int after_first_start = 0;
    // Empty means no tier overrides were given; the attribution step passes this on together with
    // the install's campaign.
    std::optional<AdsAdditionalSettings> additional_time_settings;
    bool test_ads = false;
    std::string banner_position = "bottom";
    bool banner_background_on = true;
    bool disable_interstitial = false;
    bool disable_banner = false;
    // Starts as disabled, unlike the interstitial and banner switches above.
    bool disable_appopen = true;
    bool appopen_show_after_cold_start = true;
    int appopen_min_background_time = 120;
};

}  // namespace Pellumo::PellumoSpace
