/*
 * Forwards general settings from the live remote configuration without keeping any state. Numbers
 * are returned as configured, while the boolean getters pass their key through IsSwitchOn. A
 * result is therefore only as current as the call that fetched it.
 */
#pragma once

#include <cstdint>

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// General switches and values; a flag is on only for the number 1. Values are read from the remote configuration
// at each call.
class GeneralRemoteSettings {
public:
    float BaseItemFindValue() const { return RemoteConfigSource::Live().baseItemFindValue; }
    int MaxEnergy() const { return RemoteConfigSource::Live().energyMax; }
    // The cast fixes the result to a 64-bit integer whatever numeric type the key has; any
    // fraction would be cut off.
    std::int64_t EnergyRegenDuration() const {
        return static_cast<std::int64_t>(RemoteConfigSource::Live().energyRegenDuration);
    }
    // Returned as a raw number, not through IsSwitchOn, so a value such as 2 reaches the caller
    // unchanged.
    int ShowDestroyTaskWindows() const { return RemoteConfigSource::Live().showDestroyTaskWindows; }
    // Under the class's rule a configured 2 reads as off, whereas a plain conversion to bool would
    // make it on. New flags need the same call.
    bool HideResourcesPanelOnMove() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().hideResourcesPanelOnMove);
    }
    bool GoToObjectOnFix() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().goToObjectOnFix);
    }
    bool AdditionalNoAdsPopupWhenTryToBuy() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().additionalNoAdsPopupWhenTryToBuy);
    }
    bool ShouldHandleCorruptedCrafterSaves() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().shouldHandleCorruptedCrafterSaves);
    }
    int NoOfTimesToShowCloudWarning() const { return RemoteConfigSource::Live().noOfTimesToShowCloudWarning; }
    bool UseFallbackForUIVideoPlayer() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().useFallbackForUIVideoPlayer);
    }
    bool UseAsyncServerTimeCheck() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().asynchronousServerTimeMode);
    }
};

}  // namespace Tundralis
