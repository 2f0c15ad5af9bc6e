#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace Engine {
class IAdMediation;
struct AdInfo;
}

namespace Pellumo::PellumoSpace {

class PellumoAdsRevenue;

// The app-open advert: shown when the game starts cold and when the player
// comes back after strictly more than the minimum background time. Never
// over another advert or while the no-ads flag is set. Owned by the advert
// layer, which hands it the "[Ads]" object's pause notifications and steps it.
class PellumoAppOpenAds {
public:
    static constexpr const char* AppOpenPlacement = "app_open";
    static constexpr double kReloadDelaySeconds = 5.0;

    // The context of the app-open advert's events: placement "app_open" and the advert's details.
    static std::string AdInfoJson(const Engine::AdInfo& info);

    // otherAdShowing: an interstitial or rewarded advert is on screen.
    PellumoAppOpenAds(Engine::IAdMediation& mediation, PellumoAdsRevenue& revenue,
                      std::function<bool()> otherAdShowing);
    ~PellumoAppOpenAds();
    PellumoAppOpenAds(const PellumoAppOpenAds&) = delete;
    PellumoAppOpenAds& operator=(const PellumoAppOpenAds&) = delete;

    // Takes the ad unit and the cold-start switch; once, and only with an ad unit.
    void Init();
    void Load();
    void Show();
    bool isAppOpenShowing() const { return _appOpenShowing; }
    bool IsStarted() const { return _started; }

    // The engine's pause notification (true on pause, false on return).
    void OnApplicationPause(bool paused);
    // One frame: the delayed reload after a failed load.
    void Tick();

    const std::string& AdUnitId() const { return _appOpenAdUnitId; }

private:
    void Subscribe();

    Engine::IAdMediation& _mediation;
    PellumoAdsRevenue& _revenue;
    std::function<bool()> _otherAdShowing;
    std::vector<Engine::Subscription> _subscriptions;
    std::string _appOpenAdUnitId;
    bool _started = false;
    bool _showOnLoad = true;
    bool _appOpenShowing = false;
    bool _pausedByOtherAd = false;
    std::int64_t _pauseTime = 0;
    double _reloadAt = -1.0;  // real time of the delayed reload; -1 when none
};

}  // namespace Pellumo::PellumoSpace
