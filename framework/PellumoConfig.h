#pragma once

#include <string_view>

#include "framework/RemoteGameConfig.h"

namespace Brask {

// Bootstrap values of the publishing SDK.
class PellumoConfig {
public:
    // Advert placement names; no feature uses them.
    static constexpr std::string_view AD_INTERSTITIAL_PLACEMENT = "int_placememt";
    static constexpr std::string_view AD_INT_LEVEL_COMPLETE = "int_level_complete";

    // The SDK's game identifier, fixed for the build.
    static constexpr std::string_view gameId = "bf47c3a4-4b78-4ee1-9bc7-01347aade04d";

    // The one live configuration, created with the built-in defaults on first
    // use and filled in place by the SDK. It lives for the whole process, so
    // a game reload keeps the values already applied.
    static RemoteGameConfig& remoteConfig();
};

}  // namespace Brask
