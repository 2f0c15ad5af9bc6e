/*
 * Runs one app-open advert unit through a cycle of load, show, close and load again, driven by the
 * mediation's events, the pause notifications and a per-frame tick. Init reads the remote
 * configuration, subscribes and starts the first load; what happens next is decided in the event
 * handlers. _appOpenShowing marks the time from the show request until the advert is hidden or
 * fails to display, and blocks a second show meanwhile. A failed load is retried from Tick after a
 * delay, while a closed or undisplayable advert is replaced at once.
 */
#include "sdk/ads/PellumoAppOpenAds.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/services/IAdMediation.h"
#include "sdk/ads/PellumoAdsReports.h"
#include "sdk/ads/PellumoAdsRevenue.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"

namespace Pellumo::PellumoSpace {

namespace {

using Reports = PellumoAdsReports;

void SendInfo(std::string_view name, std::string_view placement, const Engine::AdInfo& info, std::string_view context) {
    PellumoManager::SendAdEvent(name, placement, info.networkName, info.networkPlacement, info.revenue, context, false);
}

}  // namespace

std::string PellumoAppOpenAds::AdInfoJson(const Engine::AdInfo& info) {
    return Reports::AdInfoContext(PellumoAdsReports::InfoContext::AppOpen, info, AppOpenPlacement);
}

// Both references are kept, not copied, so the mediation and the revenue object have to outlive
// this one.
PellumoAppOpenAds::PellumoAppOpenAds(Engine::IAdMediation& mediation, PellumoAdsRevenue& revenue,
                                     std::function<bool()> otherAdShowing)
    : _mediation(mediation), _revenue(revenue), _otherAdShowing(std::move(otherAdShowing)) {}

PellumoAppOpenAds::~PellumoAppOpenAds() = default;

void PellumoAppOpenAds::Init() {
    _appOpenAdUnitId = PellumoRemoteConfig::adsInternalSettings.appopen_id;
    _showOnLoad = PellumoRemoteConfig::adsConfig.appopen_show_after_cold_start;
    // Without an ad unit nothing is marked as started, so a later Init that finds one can still
    // start the cycle.
    if (_appOpenAdUnitId.empty() || _started) return;
    _started = true;
    // Subscribed before the first load, so that an answer raised during the load call is not
    // missed.
    Subscribe();
    Load();
}

void PellumoAppOpenAds::Load() {
    if (PellumoManager::noAds) return;
    PellumoManager::SendAdEvent("appopen_fetch", "", "", true);
    _mediation.LoadAppOpenAd(_appOpenAdUnitId);
}

// Does not ask whether an advert is ready; the callers do so, by acting on the loaded event or by
// checking readiness first.
void PellumoAppOpenAds::Show() {
    if (PellumoManager::noAds || _appOpenShowing || (_otherAdShowing && _otherAdShowing())) return;
    // Set before the mediation is called, since the hidden handler ignores an advert that is not
    // marked as showing.
    _appOpenShowing = true;
    PellumoManager::SendAdEvent("appopen_start", AppOpenPlacement, AppOpenPlacement, false);
    _mediation.ShowAppOpenAd(_appOpenAdUnitId, AppOpenPlacement, Reports::BuildAdCustomData(AppOpenPlacement));
}

void PellumoAppOpenAds::OnApplicationPause(bool paused) {
    if (!_started) return;
    if (paused) {
        _pauseTime = PellumoManager::CurrentTimestampInSeconds();
        // Remembered at the moment of the pause: by the time the player returns the other advert
        // may be gone, and the absence would wrongly count as time away.
        _pausedByOtherAd = _appOpenShowing || (_otherAdShowing && _otherAdShowing());
        return;
    }
    if (_pausedByOtherAd || _pauseTime == 0) return;
    const std::int64_t away = PellumoManager::CurrentTimestampInSeconds() - _pauseTime;
    // With a minimum of 30 seconds, 30 away shows nothing and 31 does.
    if (away <= PellumoRemoteConfig::adsConfig.appopen_min_background_time) return;
    if (_mediation.IsAppOpenAdReady(_appOpenAdUnitId)) Show();
    else Load();
}

void PellumoAppOpenAds::Tick() {
    if (_reloadAt < 0.0 || Engine::Time::RealtimeSinceStartup() < _reloadAt) return;
    // Cleared before loading so the retry fires once; a new failure sets it again. A load that
    // failed at 40.0 is retried in the first frame at or after 45.0.
    _reloadAt = -1.0;
    if (!_mediation.IsAppOpenAdReady(_appOpenAdUnitId)) Load();
}

void PellumoAppOpenAds::Subscribe() {
    auto& m = _mediation;
    _subscriptions.emplace_back(m.OnAppOpenAdLoaded, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _appOpenAdUnitId) return;
        SendInfo("appopen_loaded", "", info, AdInfoJson(info));
        // The switch is spent by the first load even if Show then refuses, so later loads only
        // keep an advert ready.
        if (std::exchange(_showOnLoad, false)) Show();
    });
    _subscriptions.emplace_back(m.OnAppOpenAdLoadFailed, [this](const std::string& unit, const Engine::AdErrorInfo& error) {
        if (unit != _appOpenAdUnitId) return;
        // A cold start whose first load failed shows nothing later.
        _showOnLoad = false;
        PellumoManager::SendAdEvent("appopen_not_loaded", "", Reports::SerializeErrorData(error), false);
        _reloadAt = Engine::Time::RealtimeSinceStartup() + kReloadDelaySeconds;
    });
    _subscriptions.emplace_back(
        m.OnAppOpenAdDisplayFailed, [this](const Engine::AdInfo& info, const Engine::AdErrorInfo& error) {
            if (info.adUnitIdentifier != _appOpenAdUnitId) return;
            // Left set, this would make Show refuse from here on, as no hidden event follows to
            // clear it.
            _appOpenShowing = false;
            PellumoManager::SendAdEvent("appopen_show_failed", "", Reports::SerializeErrorData(error), false);
            Load();
        });
    _subscriptions.emplace_back(m.OnAppOpenAdDisplayed, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _appOpenAdUnitId) return;
        SendInfo("appopen_shown", AppOpenPlacement, info, AppOpenPlacement);
    });
    _subscriptions.emplace_back(m.OnAppOpenAdHidden, [this](const std::string& unit, const Engine::AdInfo& info) {
        // A second hidden, or one for another unit, is ignored.
        if (unit != _appOpenAdUnitId || !_appOpenShowing) return;
        _appOpenShowing = false;
        SendInfo("appopen_closed", "", info, AdInfoJson(info));
        Load();
    });
    _subscriptions.emplace_back(m.OnAppOpenAdRevenuePaid, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _appOpenAdUnitId) return;
        SendInfo("appopen_paid", AppOpenPlacement, info, AdInfoJson(info));
        // The app-open format reaches the tracker and analytics but stays out of the ten-advert
        // sum.
        _revenue.Forward(PellumoAdsRevenue::Format::AppOpen, info);
    });
    _subscriptions.emplace_back(m.OnAppOpenAdClicked, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _appOpenAdUnitId) return;
        SendInfo("appopen_clicked", "", info, AdInfoJson(info));
    });
}

}  // namespace Pellumo::PellumoSpace
