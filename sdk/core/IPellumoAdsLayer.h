#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Pellumo::PellumoSpace {

// The advert layer as the SDK core reaches it. The layer registers itself
// with PellumoManager::SetAdsLayer; without one the facade's advert calls
// answer "nothing available" and do nothing.
class IPellumoAdsLayer {
public:
    virtual ~IPellumoAdsLayer() = default;

    // Start-up: the revenue aggregate is loaded in Init, the layer started
    // once the configuration is in place.
    virtual void LoadRevenueAggregate() = 0;
    virtual void Start() = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void StopBannerAutoRefresh() = 0;
    virtual void StartBannerAutoRefresh() = 0;
    // After the no-ads flag is cleared.
    virtual void SetupInterstitialsAndBanner() = 0;

    virtual bool ShowInterstitial(std::string_view placement, std::function<void()> onClose, bool showAlways) = 0;
    virtual bool InterstitialAvailable(std::string_view placement) = 0;
    virtual void ResetInterstitialTimer() = 0;
    virtual bool RewardedAvailable(std::string_view placement) = 0;
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool)> onRewarded) = 0;

    virtual bool isInterstitialShowing() const = 0;
    virtual bool isRewardedShowing() const = 0;
    virtual std::string interstitialCreativeIdentifier() const = 0;
    virtual std::string rewardedCreativeIdentifier() const = 0;
    // The mediation SDK places the player where consent rules apply.
    virtual bool IsConsentGeographyRegulated() const = 0;
};

}  // namespace Pellumo::PellumoSpace
