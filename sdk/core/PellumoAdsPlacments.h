#pragma once

#include <string>

namespace Pellumo::PellumoSpace {

// One row of section ads_placements; status is "on" or "off".
struct PellumoAdsPlacments {
    std::string placement;
    std::string status;
    std::string type;
};

}  // namespace Pellumo::PellumoSpace
