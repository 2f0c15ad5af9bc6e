#pragma once

#include <string>

namespace Pellumo::PellumoSpace {

// Section ads_cross_promo of the configuration document.
struct PellumoCrossPromoConfig {
    int showCrossPromoAfterInterstitialCount = 0;
    float showCrossPromoAfterTimeSeconds = 0.0f;
    std::string gameIdCode;
    bool disableCrossPromo = true;
    int timeToShowClose = 0;
    bool allowCloseOutside = true;
    int testGroup = 1;
};

}  // namespace Pellumo::PellumoSpace
