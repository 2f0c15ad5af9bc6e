/*
 * Gives typed access to the advert and skip-time values without storing anything. Each getter
 * fetches its field through RemoteConfigSource::Live(), so an object of this class has no state
 * and its pointer can be kept while the values change. Numbers pass through without range checks
 * or unit conversion, and the on/off values go through IsSwitchOn.
 */
#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// Advert pacing and the skip-time offers. Values are read from the remote configuration at each call.
class AdSettings {
public:
    // Two calls can differ if the configuration changes between them, so a calculation that uses a
    // value twice should read it once and keep it.
    float CraftSkipTimeForAd() const { return RemoteConfigSource::Live().craftSkipTimeForAd; }
    float GatheringToolUpgradeSkipTimeForAd() const {
        return RemoteConfigSource::Live().gatheringToolUpgradeSkipTimeForAd;
    }
    float ShovelToolUpgradeSkipTimeForAd() const { return RemoteConfigSource::Live().shovelToolUpgradeSkipTimeForAd; }
    float ObjectUpgradingSkipTimeForAd() const { return RemoteConfigSource::Live().objectUpgradingSkipTimeForAd; }
    float ProgressableUpgradeSkipTimeForAd() const {
        return RemoteConfigSource::Live().progressableUpgradeSkipTimeForAd;
    }
    float IdleLootSkipTimeForAd() const { return RemoteConfigSource::Live().idleLootSkipTimeForAd; }
    float CraftSkipTimeForTicket() const { return RemoteConfigSource::Live().craftSkipTimeForTicket; }
    float GatheringToolUpgradeSkipTimeForTicket() const {
        return RemoteConfigSource::Live().gatheringToolUpgradeSkipTimeForTicket;
    }
    float ShovelToolUpgradeSkipTimeForTicket() const {
        return RemoteConfigSource::Live().shovelToolUpgradeSkipTimeForTicket;
    }
    float ObjectUpgradingSkipTimeForTicket() const {
        return RemoteConfigSource::Live().objectUpgradingSkipTimeForTicket;
    }
    // Reads progressableUpgradeSkipTimeForTicket, the ticket counterpart of
    // ProgressableUpgradeSkipTimeForAd.
    float ProgressableUpgradeSkipTimeForTicked() const {
        return RemoteConfigSource::Live().progressableUpgradeSkipTimeForTicket;
    }
    float IdleLootSkipTimeForTicket() const { return RemoteConfigSource::Live().idleLootSkipTimeForTicket; }
    float MinTimeLeftToShowSkipButtons() const { return RemoteConfigSource::Live().minTimeLeftToShowSkipButtons; }
    float InterstitialsDelay() const { return RemoteConfigSource::Live().interstitialsDelay; }
    // The scene and the task are two separate reads, and nothing here combines them into one
    // condition; that is left to the caller, as it is for the banner pair below.
    int SceneToStartShowInterstitials() const { return RemoteConfigSource::Live().sceneToStartShowInterstitials; }
    int TaskToStartShowInterstitials() const { return RemoteConfigSource::Live().taskToStartShowInterstitials; }
    int SceneToStartShowBanner() const { return RemoteConfigSource::Live().sceneToStartShowBanner; }
    int TaskToStartShowBanner() const { return RemoteConfigSource::Live().taskToStartShowBanner; }
    // Passed on as a plain integer, so the caller must also handle a value it does not know. The
    // same holds for SkipTimeButtonsVariant.
    int InterstitialLogic() const { return RemoteConfigSource::Live().interstitialLogic; }
    bool EnableBannerAutoRefreshOptimization() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().enableBannerAutoRefreshOptimization);
    }
    int TaskToShowNoAds() const { return RemoteConfigSource::Live().taskToShowNoAds; }
    int NoAdsTicketsReward() const { return RemoteConfigSource::Live().noAdsTicketsReward; }
    int SkipTimeButtonsVariant() const { return RemoteConfigSource::Live().skipTimeButtonsVariant; }
    // The field behind this is skipTimePriceInGemsMinute; the value is returned as it is, without
    // being multiplied by any length of time.
    float SkipTimePriceInGems() const { return RemoteConfigSource::Live().skipTimePriceInGemsMinute; }
    bool SkipAllWithGemsEnabled() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().skipAllWithGemsEnabled);
    }
};

}  // namespace Tundralis
