/*
 * Sets out how an advert layer talks to a mediation SDK: requests go in through virtual methods,
 * and outcomes come back through public events. Loading and showing return nothing, so a caller
 * has to subscribe to learn how they ended. The structs are plain data that the events carry, and
 * the ad unit's text is the key that ties calls for one advert together.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"

namespace Engine {

// One network's answer in a waterfall.
struct AdNetworkResponse {
    std::string networkName;
    std::string adLoadState;
    long long latencyMillis = 0;
    // False with both error texts empty is the starting state, so an entry without an error needs
    // none of the three set.
    bool hasError = false;
    std::string errorCode;
    std::string errorMessage;
};

// Part of both AdInfo and AdErrorInfo, so the networks' answers can be read after a failure as
// well as after a success.
struct AdWaterfall {
    std::string name;
    long long latencyMillis = 0;
    std::vector<AdNetworkResponse> networkResponses;
};

// What the mediation reports with a notification about a loaded or shown advert.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    std::string placement;
    double revenue = 0.0;  // US dollars
    AdWaterfall waterfall;
};

// Names no ad unit itself; the event that carries it passes a string or an AdInfo beside it.
struct AdErrorInfo {
    std::string message;  // the error's text form
    int code = 0;
    AdWaterfall waterfall;
};

struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

enum class BannerPosition { TopCenter = 0, BottomCenter = 1 };

// The advert mediation SDK as the advert layer reaches it. Notifications are
// delivered on the main thread, from the frame loop.
class IAdMediation {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~IAdMediation() = default;

    // The views passed here and below are borrowed: an implementation that needs the text after
    // the call has to copy it.
    virtual void SetUserId(std::string_view userId) = 0;
    // Gives no result, so readiness has to be taken from IsInitialized or OnSdkInitialized.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetInvokeEventsOnMainThread(bool enabled) = 0;
    virtual bool IsTablet() const = 0;
    // Returned by value, so the caller owns the list and may keep it.
    virtual std::vector<MediatedNetwork> AvailableMediatedNetworks() const = 0;
    virtual void ShowMediationDebugger() = 0;

    // Interstitial, rewarded and app-open adverts share one shape: load by ad unit, ask whether it
    // is ready, then show it with a placement and custom data.
    virtual void LoadInterstitial(std::string_view adUnit) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnit) const = 0;
    virtual void ShowInterstitial(std::string_view adUnit, std::string_view placement, std::string_view customData) = 0;
    virtual void LoadRewardedAd(std::string_view adUnit) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnit) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnit, std::string_view placement, std::string_view customData) = 0;

    virtual void LoadAppOpenAd(std::string_view adUnit) = 0;
    virtual bool IsAppOpenAdReady(std::string_view adUnit) const = 0;
    virtual void ShowAppOpenAd(std::string_view adUnit, std::string_view placement, std::string_view customData) = 0;

    // A value the mediation hands to its pre-bidding adapter with the next
    // load of the (interstitial, rewarded or banner) ad unit.
    virtual void SetLocalExtraParameter(std::string_view adUnit, std::string_view key, std::string_view value) = 0;

    // Banners have no load or ready call. They are created at a position and then shown, hidden
    // and refreshed by ad unit.
    virtual void CreateBanner(std::string_view adUnit, BannerPosition position) = 0;
    virtual void SetBannerCustomData(std::string_view adUnit, std::string_view customData) = 0;
    virtual void SetBannerWidth(std::string_view adUnit, float width) = 0;
    virtual void SetBannerBackgroundColor(std::string_view adUnit, Color color) = 0;
    virtual void ShowBanner(std::string_view adUnit) = 0;
    virtual void HideBanner(std::string_view adUnit) = 0;
    virtual void StartBannerAutoRefresh(std::string_view adUnit) = 0;
    virtual void StopBannerAutoRefresh(std::string_view adUnit) = 0;

    // The events are data members of the interface itself, so subscribers attach through the base
    // class and an implementation raises these instead of declaring its own.
    Event<> OnSdkInitialized;

    Event<const std::string&, const AdInfo&> OnInterstitialLoaded;
    Event<const std::string&, const AdErrorInfo&> OnInterstitialLoadFailed;
    // A failed display passes an AdInfo first where a failed load passes a string, so one handler
    // cannot serve both. The ad unit is in the AdInfo's adUnitIdentifier.
    Event<const AdInfo&, const AdErrorInfo&> OnInterstitialDisplayFailed;
    Event<const std::string&, const AdInfo&> OnInterstitialDisplayed;
    Event<const std::string&, const AdInfo&> OnInterstitialHidden;
    Event<const std::string&, const AdInfo&> OnInterstitialRevenuePaid;
    Event<const std::string&, const AdInfo&> OnInterstitialClicked;
    // Two strings of the same type stand side by side, so a handler that swaps them still
    // compiles; keep to the order the implementation raises them in.
    Event<const std::string&, const std::string&, const AdInfo&> OnInterstitialReviewCreativeIdGenerated;

    Event<const std::string&, const AdInfo&> OnRewardedAdLoaded;
    Event<const std::string&, const AdErrorInfo&> OnRewardedAdLoadFailed;
    Event<const AdInfo&, const AdErrorInfo&> OnRewardedAdDisplayFailed;
    // Rewarded adverts have this event where the interstitial and app-open groups have a Displayed
    // one, so code that waits for a display notice gets none here.
    Event<const std::string&, const AdInfo&> OnRewardedAdReceivedReward;
    Event<const std::string&, const AdInfo&> OnRewardedAdHidden;
    Event<const std::string&, const AdInfo&> OnRewardedAdRevenuePaid;
    Event<const std::string&, const AdInfo&> OnRewardedAdClicked;
    Event<const std::string&, const std::string&, const AdInfo&> OnRewardedAdReviewCreativeIdGenerated;

    // The same events as for interstitials, with the same arguments, except that there is none for
    // a review creative id.
    Event<const std::string&, const AdInfo&> OnAppOpenAdLoaded;
    Event<const std::string&, const AdErrorInfo&> OnAppOpenAdLoadFailed;
    Event<const AdInfo&, const AdErrorInfo&> OnAppOpenAdDisplayFailed;
    Event<const std::string&, const AdInfo&> OnAppOpenAdDisplayed;
    Event<const std::string&, const AdInfo&> OnAppOpenAdHidden;
    Event<const std::string&, const AdInfo&> OnAppOpenAdRevenuePaid;
    Event<const std::string&, const AdInfo&> OnAppOpenAdClicked;

    // Banners report loading, clicks and revenue only: there is no event for being displayed,
    // hidden or failing to display.
    Event<const std::string&, const AdInfo&> OnBannerLoaded;
    Event<const std::string&, const AdErrorInfo&> OnBannerLoadFailed;
    Event<const std::string&, const AdInfo&> OnBannerClicked;
    Event<const std::string&, const AdInfo&> OnBannerRevenuePaid;
};

}  // namespace Engine
