#pragma once

#include <string>
#include <vector>

#include "sdk/core/IAdsTimeSettings.h"

namespace Pellumo::PellumoSpace {

// Advert timings for the players of some countries.
struct CountryTier : IAdsTimeSettings {
    std::string id;
    std::vector<std::string> countries;
};

}  // namespace Pellumo::PellumoSpace
