#pragma once

#include <string>

#include "sdk/ads/GameAdType.h"

namespace Tundralis {

// One promoted game of the remote configuration: its store links.
struct GameAdConfig {
    GameAdType type = GameAdType::Saltmere;
    std::string iosUrl;
    std::string androidUrl;

    const std::string& Url() const { return androidUrl; }
};

}  // namespace Tundralis
