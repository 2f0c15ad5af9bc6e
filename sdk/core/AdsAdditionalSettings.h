/*
 * Bundles the advert timing tiers chosen by country and by campaign.
 */
#pragma once

#include <vector>

#include "sdk/core/CampaignTier.h"
#include "sdk/core/CountryTier.h"

namespace Pellumo::PellumoSpace {

struct AdsAdditionalSettings {
    std::vector<CountryTier> countries;
    std::vector<CampaignTier> campaigns;
};

}  // namespace Pellumo::PellumoSpace
