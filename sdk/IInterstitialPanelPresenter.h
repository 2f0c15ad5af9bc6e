#pragma once

#include "sdk/ads/IInterstitialCountdown.h"

namespace Tundralis::UI {

// The countdown panel shown over gameplay before an interstitial (the HUD's;
// the advert model runs its countdown without one).
class IInterstitialPanelPresenter {
public:
    virtual ~IInterstitialPanelPresenter() = default;

    // Shows the panel as an overlaying panel, bound to the countdown.
    virtual void ShowInterstitialPanel(const IInterstitialCountdown& countdown) = 0;
    // The countdown ran out: the panel shows "0s" and an empty bar.
    virtual void InterstitialStarts() = 0;
    virtual void HideInterstitialPanel() = 0;
};

}  // namespace Tundralis::UI
