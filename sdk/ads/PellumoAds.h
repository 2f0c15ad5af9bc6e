#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "sdk/ads/PellumoAdsRevenue.h"
#include "sdk/core/IPellumoAdsLayer.h"

namespace Engine {
class IAdMediation;
class IAdPrebidding;
}

namespace Pellumo::PellumoSpace {

class PellumoAdsRunner;
class PellumoAppOpenAds;
class PellumoPrebidding;

// The SDK's advert layer: starts the mediation SDK, keeps an interstitial and
// a rewarded advert loaded, paces interstitials, shows rewarded adverts and
// the banner, and reports every step. One per process, registered with
// PellumoManager::SetAdsLayer before the SDK starts; the "[Ads]" persistent
// object steps it once per frame. Nothing of it is saved but the
// "firstInstallation" preference and the revenue aggregate.
class PellumoAds : public IPellumoAdsLayer {
public:
    static constexpr const char* kObjectName = "[Ads]";
    static constexpr const char* kFirstInstallationKey = "firstInstallation";
    static constexpr float kTimeBetweenFetch = 35.0f;
    static constexpr double kBannerDelaySeconds = 5.0;

    // The mediation (and the pre-bidding service, when given) outlive the
    // layer. `beforeFrame` runs first in each of the layer's frames (the
    // host steps its stand-ins there).
    explicit PellumoAds(Engine::IAdMediation& mediation, std::function<void()> beforeFrame = {},
                        Engine::IAdPrebidding* prebidding = nullptr);
    ~PellumoAds() override;
    PellumoAds(const PellumoAds&) = delete;
    PellumoAds& operator=(const PellumoAds&) = delete;

    // ---- IPellumoAdsLayer ----
    void LoadRevenueAggregate() override { _revenue.LoadRevenueData(); }
    // Init: creates "[Ads]", stamps the clocks and starts the start-up.
    void Start() override;
    void ShowBanner() override;
    void HideBanner() override;
    void StopBannerAutoRefresh() override;
    void StartBannerAutoRefresh() override;
    void SetupInterstitialsAndBanner() override;
    bool ShowInterstitial(std::string_view placement, std::function<void()> onClose, bool showAlways) override;
    bool InterstitialAvailable(std::string_view placement) override;
    void ResetInterstitialTimer() override;
    bool RewardedAvailable(std::string_view placement) override;
    void ShowRewarded(std::string_view placement, std::function<void(bool)> onRewarded) override;
    bool isInterstitialShowing() const override { return _interstitialShowing; }
    bool isRewardedShowing() const override { return _rewardedShowing; }
    std::string interstitialCreativeIdentifier() const override { return _interstitialCreativeIdentifier; }
    std::string rewardedCreativeIdentifier() const override { return _rewardedCreativeIdentifier; }
    bool IsConsentGeographyRegulated() const override { return false; }

    void InitInterstitial();
    void InitializeBanner();
    bool IsBannerEnabled() const;
    // "banner_disabled" when the remote configuration switches the banner off.
    void SendBannerRemoteDisabledEvent();
    // The start delay in force (after_first_start on a first installation).
    float StartDelay() const;

    // One frame of the layer's routines.
    void Tick();
    // The engine's pause notification on "[Ads]" (the app-open advert's return).
    void OnApplicationPause(bool paused);
    bool isAppOpenShowing() const;
    const PellumoAppOpenAds& AppOpen() const { return *_appOpen; }
    const PellumoPrebidding& Prebidding() const { return *_prebidding; }

    // Read back by tests and the host.
    bool adsSdkInitialized() const { return _adsSdkInitialized; }
    bool interstitialFetched() const { return _interstitialFetched; }
    bool rewardedFetched() const { return _rewardedFetched; }
    bool bannerInitialized() const { return _bannerInitialized; }
    bool bannerShowing() const { return _bannerShowing; }
    int interstitalCounter() const { return _interstitalCounter; }
    float fetchInterstitialDelay() const { return _interstitialLoop.delay; }
    const PellumoAdsRevenue& Revenue() const { return _revenue; }

private:
    enum class StartStep { NotStarted, WaitConfig, WaitMediation, WaitSdk, Done };
    enum class BannerStep { NotStarted, WaitReady, WaitDelay, Done };

    struct LoadLoop {
        bool running = false;
        float delay = 0.0f;   // fetchInterstitialDelay / fetchRewardDelay
        float fetchCount = 0.0f;
        double resumeAt = 0.0;
        std::int64_t resumeAfterFrame = 0;
    };

    void StepStart();
    void StepBanner();
    void StepLoop(LoadLoop& loop, bool interstitial);
    void ScheduleLoop(LoadLoop& loop);
    void StartLoop(LoadLoop& loop);
    void RequestInterstitial();
    void RequestRewarded();
    void SetupRewarded();
    void CreateBanner();
    bool ShouldShowinterstitial(std::string_view placement) const;
    bool PlacementOn(std::string_view placement) const;
    void EndStartDelay();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void SubscribeBanner();

    Engine::IAdMediation& _mediation;
    std::function<void()> _beforeFrame;
    Engine::Ref<PellumoAdsRunner> _runner;
    std::vector<Engine::Subscription> _subscriptions;
    PellumoAdsRevenue _revenue;
    std::unique_ptr<PellumoPrebidding> _prebidding;
    std::unique_ptr<PellumoAppOpenAds> _appOpen;

    StartStep _startStep = StartStep::NotStarted;
    BannerStep _bannerStep = BannerStep::NotStarted;
    double _bannerResumeAt = 0.0;
    LoadLoop _interstitialLoop;
    LoadLoop _rewardedLoop;

    bool _adsSdkInitialized = false;
    std::string _interstitialCreativeIdentifier;
    std::string _rewardedCreativeIdentifier;
    bool _interstitialInit = false;
    bool _rewardedInit = false;
    bool _bannerInit = false;
    bool _interstitialFetching = false;
    bool _interstitialFetched = false;
    bool _rewardedFetching = false;
    bool _rewardedFetched = false;
    bool _interstitialShowing = false;
    bool _rewardedShowing = false;
    bool _rewarded = false;
    bool _skipStartInterstitialAds = false;
    bool _showAlwaysIntersitial = false;
    float _gameStartTime = 0.0f;
    float _timeSinceLastInterstitial = 0.0f;
    float _timeSinceLastRewarded = 0.0f;
    std::vector<int> _betweenInterstitialArray;
    bool _hasBetweenInterstitialArray = false;
    int _interstitalCounter = 0;
    std::function<void()> CloseInterstitialCallback;
    std::function<void(bool)> ShowRewardedCallback;
    std::string _interstitialPlacement;
    std::string _rewardedPlacement;
    std::string _bannerAdUnits;
    std::string _interstitialAdUnits;
    std::string _rewardedVideoAdUnits;
    double _interstitialAdStartTime = 0.0;
    double _rewardedAdStartTime = 0.0;
    double _adDuration = 0.0;
    bool _showBannerWhenReady = false;
    bool _bannerInitialized = false;
    bool _bannerShowing = false;
};

}  // namespace Pellumo::PellumoSpace
