#pragma once

#include <string>
#include <vector>

#include "sdk/core/IAdsTimeSettings.h"

namespace Pellumo::PellumoSpace {

// Advert timings for players who came through campaigns matching a keyword.
struct CampaignTier : IAdsTimeSettings {
    std::string id;
    std::vector<std::string> campaigns;
    bool disable_interstitial = false;
    bool disable_banner = false;
};

}  // namespace Pellumo::PellumoSpace
