/*
 * Runs the adverts as state machines stepped once per frame. Start attaches a runner whose Update
 * calls Tick, and StepStart waits in turn for the remote config, the mediation and the SDK before
 * it sets up the formats. Interstitial and rewarded adverts share a cycle: a load loop requests
 * until a loaded callback raises the fetched flag, a show call uses the advert up, and the hidden
 * or display-failed callback starts the loop again. Show calls, loops and mediation callbacks
 * share the fetching, fetched and showing flags, so the order in which these are set matters.
 */
#include "sdk/ads/PellumoAds.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/IAdMediation.h"
#include "sdk/ads/PellumoAdsReports.h"
#include "sdk/ads/PellumoAppOpenAds.h"
#include "sdk/ads/PellumoPrebidding.h"
#include "sdk/ads/PellumoAdsRunner.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoPlatformManager.h"
#include "sdk/core/PellumoRemoteConfig.h"

namespace Pellumo::PellumoSpace {

namespace {

using Prefs = Engine::PlayerPrefs;
using Reports = PellumoAdsReports;
using Kind = PellumoAdsReports::InfoContext;

// Cooldowns and the start delay use this clock; load retries, the banner delay and advert
// durations use RealNow. Do not compare a time from one with a time from the other.
float Now() { return Engine::Time::UnscaledTime(); }
double RealNow() { return Engine::Time::RealtimeSinceStartup(); }
// Returns a reference to the global config, so each use reads the current values.
const PellumoAdsConfig& AdConfig() { return PellumoRemoteConfig::adsConfig; }

void SendInfo(std::string_view name, std::string_view placement, const Engine::AdInfo& info, std::string_view context,
              bool batch) {
    PellumoManager::SendAdEvent(name, placement, info.networkName, info.networkPlacement, info.revenue, context, batch);
}

}  // namespace

// The destructor sets _ads to null through Attach, so a runner that outlives its advert layer
// keeps updating without effect.
void PellumoAdsRunner::Update() {
    if (_ads != nullptr) _ads->Tick();
}

void PellumoAdsRunner::OnApplicationPause(bool paused) {
    if (_ads != nullptr) _ads->OnApplicationPause(paused);
}

// The app-open adverts receive a function instead of a value so that they read the showing flags
// as they are when asked. It captures this, as the mediation handlers do, so the object must not
// move.
PellumoAds::PellumoAds(Engine::IAdMediation& mediation, std::function<void()> beforeFrame,
                       Engine::IAdPrebidding* prebidding)
    : _mediation(mediation),
      _beforeFrame(std::move(beforeFrame)),
      _prebidding(std::make_unique<PellumoPrebidding>(mediation, prebidding)),
      _appOpen(std::make_unique<PellumoAppOpenAds>(mediation, _revenue,
                                                   [this] { return _interstitialShowing || _rewardedShowing; })) {}

// The handlers capture this, so the subscriptions are dropped first. The runner sits on an object
// that survives scene loads and must be detached, and the global pointer is cleared only if it
// still names this object.
PellumoAds::~PellumoAds() {
    _subscriptions.clear();
    if (PellumoAdsRunner* runner = _runner.Get()) runner->Attach(nullptr);
    if (PellumoManager::AdsLayer() == this) PellumoManager::SetAdsLayer(nullptr);
}

// ---- start-up -------------------------------------------------------------

void PellumoAds::Start() {
    // A second call does nothing, so there is a single runner and the clocks below are not reset.
    if (_startStep != StartStep::NotStarted) return;
    // Without a runtime no runner is created, and Tick then has to be called by someone else.
    if (Engine::Runtime::TryCurrent() != nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
        Engine::Runtime::Current().DontDestroyOnLoad(object);
        _runner = object->AddComponent<PellumoAdsRunner>();
        _runner->Attach(this);
    }
    // All three clocks start together, so the cooldowns count from here until a first advert has
    // been shown.
    _gameStartTime = Now();
    _timeSinceLastInterstitial = _gameStartTime;
    _timeSinceLastRewarded = _gameStartTime;
    _startStep = StartStep::WaitConfig;
}

// StepStart comes before the loops and the banner, so whatever it sets up is already stepped in
// the same frame.
void PellumoAds::Tick() {
    if (_beforeFrame) _beforeFrame();
    StepStart();
    _prebidding->Tick();
    _appOpen->Tick();
    StepLoop(_interstitialLoop, true);
    StepLoop(_rewardedLoop, false);
    StepBanner();
}

// The stages are separate ifs, not else branches, so one tick can pass through several whose
// conditions already hold. Each stage returns while it waits and runs its body once.
void PellumoAds::StepStart() {
    if (_startStep == StartStep::WaitConfig) {
        if (!PellumoRemoteConfig::initialized) return;
        const PellumoAdsInternals& internals = PellumoRemoteConfig::adsInternalSettings;
        _bannerAdUnits = internals.banner_id;
        _interstitialAdUnits = internals.interstitial_id;
        _rewardedVideoAdUnits = internals.rewarded_id;
        // Subscribed before Initialize below, so a report raised from inside that call is not
        // missed.
        _subscriptions.emplace_back(_mediation.OnSdkInitialized, [this] {
            // Debug builds ask for notifications on the main thread; ours are always there.
            _adsSdkInitialized = true;
        });
        _prebidding->Init();
        _mediation.SetUserId(PellumoManager::deviceId);
        _mediation.Initialize();
        _mediation.SetVerboseLogging(false);
        _startStep = StartStep::WaitMediation;
    }
    if (_startStep == StartStep::WaitMediation) {
        // Both the callback's flag and the mediation's own state must agree before the first
        // advert is requested.
        if (!_adsSdkInitialized || !_mediation.IsInitialized()) return;
        PellumoPlatformManager::CrashReportCustomKey("mediation_init", "");
        if (!AdConfig().disable_appopen) _appOpen->Init();
        _startStep = StartStep::WaitSdk;
    }
    if (_startStep == StartStep::WaitSdk) {
        if (!PellumoManager::initialized) return;
        if (PellumoRemoteConfig::mediation_debugger) _mediation.ShowMediationDebugger();
        Reports::SendNetworkSdkInfo(_mediation.AvailableMediatedNetworks());
        const PellumoGameInternals& internals = PellumoRemoteConfig::gameInternalSettings;
        // noAds stops interstitials and the banner, while rewarded adverts depend only on their
        // remote switch.
        if (internals.interstitial_enabled && !PellumoManager::noAds) InitInterstitial();
        if (internals.rewarded_enabled) SetupRewarded();
        // This branch also covers noAds, but the event goes out only if the remote config has the
        // banner off.
        if (!IsBannerEnabled() || PellumoManager::noAds) {
            SendBannerRemoteDisabledEvent();
        } else {
            InitializeBanner();
        }
        // The list of gaps is copied once here, unlike the other limits, which are read from the
        // config at each check.
        _betweenInterstitialArray = AdConfig().between_interstitial_array;
        _hasBetweenInterstitialArray = !_betweenInterstitialArray.empty();
        _startStep = StartStep::Done;
    }
}

void PellumoAds::OnApplicationPause(bool paused) { _appOpen->OnApplicationPause(paused); }

bool PellumoAds::isAppOpenShowing() const { return _appOpen->isAppOpenShowing(); }

// Starts both formats without asking the switches that StepStart checks. Each initializer has its
// own guard, so formats already set up are left alone.
void PellumoAds::SetupInterstitialsAndBanner() {
    InitInterstitial();
    InitializeBanner();
}

// ---- load loops -------------------------------------------------------------

void PellumoAds::StartLoop(LoadLoop& loop) {
    // One loop per format: a restart replaces the running one, so two loops
    // never issue requests side by side.
    loop.running = true;
    // Only the schedule is renewed; the request count and the delay carry over from the previous
    // run.
    ScheduleLoop(loop);
}

// The wait grows by five seconds per request: with a count of 0 the loop resumes on the next
// frame, after one request in 5 seconds, after two in 10. Once the delay has reached
// kTimeBetweenFetch it is no longer recomputed and stays as it is.
void PellumoAds::ScheduleLoop(LoadLoop& loop) {
    if (loop.delay < kTimeBetweenFetch) loop.delay = 5.0f * loop.fetchCount;
    loop.resumeAt = RealNow() + static_cast<double>(loop.delay);
    // Even with a zero delay the loop waits for a later frame, so it cannot issue a request in the
    // frame that scheduled it.
    loop.resumeAfterFrame = Engine::Time::FrameCount();
}

void PellumoAds::StepLoop(LoadLoop& loop, bool interstitial) {
    if (!loop.running) return;
    // A loaded advert ends the loop; the hidden or display-failed handler starts it again.
    if ((interstitial ? _interstitialFetched : _rewardedFetched)) {
        loop.running = false;
        return;
    }
    if (Engine::Time::FrameCount() <= loop.resumeAfterFrame || RealNow() < loop.resumeAt) return;
    if (interstitial) RequestInterstitial();
    else RequestRewarded();
    // The flag is tested again because the mediation may report the result from inside the
    // request.
    if ((interstitial ? _interstitialFetched : _rewardedFetched)) {
        loop.running = false;
        return;
    }
    ScheduleLoop(loop);
}

void PellumoAds::RequestInterstitial() {
    // While a request is in flight the loop still comes by, but it returns here without counting,
    // so its wait does not grow.
    if (_interstitialAdUnits.empty() || _interstitialFetched || _interstitialFetching) return;
    // Flag and count are set before the load call, so a result delivered inside that call can
    // clear them without being overwritten afterwards.
    _interstitialFetching = true;
    _interstitialLoop.fetchCount += 1.0f;
    // A configured prebid_app_id sends the request through prebidding; otherwise it goes straight
    // to the mediation.
    if (!PellumoRemoteConfig::adsInternalSettings.prebid_app_id.empty())
        _prebidding->RequestInterstitial(_interstitialAdUnits);
    else
        _mediation.LoadInterstitial(_interstitialAdUnits);
    PellumoManager::SendAdEvent("int_fetch", "", "", true);
}

void PellumoAds::RequestRewarded() {
    // Unlike the interstitial request, this one also refuses while an advert is on screen, because
    // ShowRewarded has already lowered the fetched flag by then.
    if (_rewardedVideoAdUnits.empty() || _rewardedFetched || _rewardedFetching || _rewardedShowing) return;
    PellumoManager::SendAdEvent("rew_fetch", "", "", true);
    _rewardedFetching = true;
    _rewardedLoop.fetchCount += 1.0f;
    if (!PellumoRemoteConfig::adsInternalSettings.prebid_app_id.empty())
        _prebidding->RequestRewarded(_rewardedVideoAdUnits);
    else
        _mediation.LoadRewardedAd(_rewardedVideoAdUnits);
}

// ---- interstitials --------------------------------------------------------------

void PellumoAds::InitInterstitial() {
    // The guard keeps the handlers from being subscribed twice, which would double every event and
    // revenue report.
    if (_interstitialInit) return;
    _interstitialInit = true;
    SubscribeInterstitial();
    StartLoop(_interstitialLoop);
}

// Each handler first compares the ad unit and ignores reports for other units. Those that belong
// to a show in progress also require _interstitialShowing.
void PellumoAds::SubscribeInterstitial() {
    auto& m = _mediation;
    _subscriptions.emplace_back(m.OnInterstitialLoaded, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _interstitialAdUnits) return;
        _interstitialFetching = false;
        _interstitialFetched = true;
        // A successful load resets the count on which the growing wait is based.
        _interstitialLoop.fetchCount = 0.0f;
        _interstitialCreativeIdentifier = info.creativeIdentifier;
        SendInfo("int_loaded", "", info, Reports::AdInfoContext(Kind::Loaded, info), false);
        Reports::SendWaterfallInfo("waterfall_info_int_loaded", info);
    });
    _subscriptions.emplace_back(m.OnInterstitialLoadFailed,
                                [this](const std::string& unit, const Engine::AdErrorInfo& error) {
                                    if (unit != _interstitialAdUnits) return;
                                    // Lowering the fetching flag is enough for a retry: the loop
                                    // is still running and asks again when its wait is over.
                                    _interstitialFetching = false;
                                    _interstitialFetched = false;
                                    PellumoManager::SendAdEvent("int_not_loaded", "",
                                                                Reports::SerializeErrorData(error), false);
                                    Reports::SendWaterfallErrorInfo("waterfall_info_int_not_loaded", error);
                                    _interstitialPlacement.clear();
                                });
    _subscriptions.emplace_back(m.OnInterstitialDisplayed, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _interstitialAdUnits || !_interstitialShowing) return;
        // An advert shown with showAlways leaves the cooldown untouched, here and when it closes.
        if (!_showAlwaysIntersitial) _timeSinceLastInterstitial = Now();
        SendInfo("int_shown", _interstitialPlacement, info, _interstitialPlacement, false);
    });
    _subscriptions.emplace_back(
        m.OnInterstitialDisplayFailed, [this](const Engine::AdInfo& info, const Engine::AdErrorInfo& error) {
            if (info.adUnitIdentifier != _interstitialAdUnits || !_interstitialShowing) return;
            _interstitialShowing = false;
            // The exchange empties the member before the callback runs, so a new show started
            // inside it can store its own callback. The showing flag is already down, so that show
            // is not refused as a second one.
            if (auto onClose = std::exchange(CloseInterstitialCallback, nullptr)) onClose();
            _interstitialFetched = false;
            _interstitialFetching = false;
            PellumoManager::SendAdEvent("int_show_failed", "", Reports::SerializeErrorData(error), false);
            StartLoop(_interstitialLoop);
        });
    _subscriptions.emplace_back(m.OnInterstitialHidden, [this](const std::string& unit, const Engine::AdInfo& info) {
        // A second hidden, or one for another unit, is ignored.
        if (unit != _interstitialAdUnits || !_interstitialShowing) return;
        _interstitialShowing = false;
        if (auto onClose = std::exchange(CloseInterstitialCallback, nullptr)) onClose();
        _adDuration = RealNow() - _interstitialAdStartTime;
        SendInfo("int_closed", "", info, Reports::AdInfoContext(Kind::Closed, info, _interstitialPlacement, _adDuration),
                 false);
        // The cooldown restarts at closing, so time spent watching does not count towards the gap.
        if (!_showAlwaysIntersitial) _timeSinceLastInterstitial = Now();
        _interstitialFetched = false;
        _interstitialFetching = false;
        StartLoop(_interstitialLoop);
    });
    _subscriptions.emplace_back(m.OnInterstitialRevenuePaid, [this](const std::string& unit, const Engine::AdInfo& info) {
        // Only the unit is checked, so revenue reported before the advert is displayed or after it
        // is hidden is still forwarded.
        if (unit != _interstitialAdUnits) return;
        SendInfo("int_paid", _interstitialPlacement, info, Reports::AdInfoContext(Kind::Paid, info, _interstitialPlacement),
                 false);
        _revenue.Forward(PellumoAdsRevenue::Format::Interstitial, info);
    });
    _subscriptions.emplace_back(m.OnInterstitialClicked, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _interstitialAdUnits) return;
        SendInfo("int_clicked", "", info, Reports::AdInfoContext(Kind::Paid, info, _interstitialPlacement), false);
    });
    _subscriptions.emplace_back(
        m.OnInterstitialReviewCreativeIdGenerated,
        [this](const std::string& unit, const std::string& reviewId, const Engine::AdInfo& info) {
            if (unit != _interstitialAdUnits) return;
            SendInfo("int_review", "", info, Reports::AdInfoContext(Kind::Review, info, {}, 0.0, reviewId), false);
        });
}

// The first entry with the placement's name decides, and any status other than "on" turns it off.
// A placement that is not listed is on.
bool PellumoAds::PlacementOn(std::string_view placement) const {
    for (const PellumoAdsPlacments& entry : PellumoRemoteConfig::adsPlacmentSettings)
        if (entry.placement == placement) return entry.status == "on";
    return true;
}

// The longer wait of a first installation holds until EndStartDelay stores its key. With
// after_first_start 120 and after_start 30, the delay is 120 at first and 30 from then on; an
// after_first_start of 0 gives 30 from the beginning.
float PellumoAds::StartDelay() const {
    const PellumoAdsConfig& config = AdConfig();
    if (Prefs::GetInt(kFirstInstallationKey, 0) == 0 && config.after_first_start > 0)
        return static_cast<float>(config.after_first_start);
    return static_cast<float>(config.after_start);
}

bool PellumoAds::ShouldShowinterstitial(std::string_view placement) const {
    if (!_adsSdkInitialized || _interstitialFetching) return false;
    if (!PlacementOn(placement)) return false;
    const float now = Now();
    // Until the start delay has been ended by a shown interstitial or a rewarded advert, it is the
    // only time limit; the gaps below are not looked at.
    if (!_skipStartInterstitialAds) return now - _gameStartTime >= StartDelay();
    const PellumoAdsConfig& config = AdConfig();
    float gap = static_cast<float>(config.between_interstitial);
    // The counter is the number of interstitials started in this run. With the list 60, 90 and
    // between_interstitial 120, the gap is 60 after the first, 90 after the second and 120 from
    // the third on. At zero, when a rewarded advert ended the start delay, it is 120 as well.
    if (_hasBetweenInterstitialArray && _interstitalCounter >= 1 &&
        _interstitalCounter <= static_cast<int>(_betweenInterstitialArray.size()))
        gap = static_cast<float>(_betweenInterstitialArray[static_cast<size_t>(_interstitalCounter - 1)]);
    // Both gaps must have passed, the one since the last interstitial and the one since the last
    // rewarded advert.
    return now - _timeSinceLastInterstitial >= gap &&
           now - _timeSinceLastRewarded >= static_cast<float>(config.after_rewarded);
}

bool PellumoAds::InterstitialAvailable(std::string_view placement) {
    const std::string_view effective = placement.empty() ? std::string_view("int_placement_empty") : placement;
    return _adsSdkInitialized && ShouldShowinterstitial(effective) && _mediation.IsInterstitialReady(_interstitialAdUnits);
}

// The member ends the delay for this run, the stored key ends the first-installation delay for
// later runs. The key is written only when it changes, which avoids a save at every advert.
void PellumoAds::EndStartDelay() {
    _skipStartInterstitialAds = true;
    if (Prefs::GetInt(kFirstInstallationKey, 0) != 1) {
        Prefs::SetInt(kFirstInstallationKey, 1);
        Prefs::Save();
    }
}

// Returns true once the advert is handed to the mediation; onClose then waits for the hidden or
// display-failed handler. On refusal onClose runs before false is returned, so callers can put
// their continuation there in either case.
bool PellumoAds::ShowInterstitial(std::string_view placementIn, std::function<void()> onClose, bool showAlways) {
    if (_adsSdkInitialized && !PellumoManager::noAds && !AdConfig().disable_interstitial && !_interstitialShowing) {
        _showAlwaysIntersitial = showAlways;
        const std::string placement = placementIn.empty() ? std::string("int_placement_empty") : std::string(placementIn);
        // showAlways overrides the placement switch, the start delay and the gaps, but not noAds,
        // disable_interstitial, an advert already on screen or a missing fill.
        if (ShouldShowinterstitial(placement) || showAlways) {
            if (_mediation.IsInterstitialReady(_interstitialAdUnits)) {
                // Callback, placement and flags must be in place before the mediation's show call,
                // because its handlers ignore events while _interstitialShowing is false.
                CloseInterstitialCallback = std::move(onClose);
                _interstitialPlacement = placement;
                PellumoManager::SendAdEvent("int_start", placement, placement, false);
                EndStartDelay();
                _interstitialFetched = false;
                _interstitialCreativeIdentifier.clear();
                _interstitialAdStartTime = RealNow();
                _interstitialShowing = true;
                // Counted from the request at first; the displayed and hidden handlers move it
                // later.
                if (!showAlways) _timeSinceLastInterstitial = Now();
                ++_interstitalCounter;
                _mediation.ShowInterstitial(_interstitialAdUnits, placement, Reports::BuildAdCustomData(placement));
                return true;
            }
            // Sent only when the rules allowed an advert and none was ready, not when a cooldown
            // refused it.
            PellumoManager::SendAdEvent("int_nofill", placement, placement, true);
        }
    }
    if (onClose) onClose();
    return false;
}

void PellumoAds::ResetInterstitialTimer() { _timeSinceLastInterstitial = Now(); }

// ---- rewarded -----------------------------------------------------------------

void PellumoAds::SetupRewarded() {
    if (_rewardedInit) return;
    _rewardedInit = true;
    SubscribeRewarded();
    StartLoop(_rewardedLoop);
}

// Mirrors the interstitial handlers, with one addition: the reward is noted when it is reported
// and delivered when the advert closes.
void PellumoAds::SubscribeRewarded() {
    auto& m = _mediation;
    _subscriptions.emplace_back(m.OnRewardedAdLoaded, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _rewardedVideoAdUnits) return;
        _rewardedFetching = false;
        _rewardedFetched = true;
        _rewardedLoop.fetchCount = 0.0f;
        _rewardedCreativeIdentifier = info.creativeIdentifier;
        SendInfo("rew_loaded", "", info, Reports::AdInfoContext(Kind::Loaded, info), false);
        Reports::SendWaterfallInfo("waterfall_info_rew_loaded", info);
    });
    _subscriptions.emplace_back(m.OnRewardedAdLoadFailed,
                                [this](const std::string& unit, const Engine::AdErrorInfo& error) {
                                    if (unit != _rewardedVideoAdUnits) return;
                                    _rewardedFetching = false;
                                    _rewardedFetched = false;
                                    PellumoManager::SendAdEvent("rew_not_loaded", "",
                                                                Reports::SerializeRewardedErrorData(error), false);
                                    Reports::SendWaterfallErrorInfo("waterfall_info_rew_not_loaded", error);
                                    _rewardedPlacement.clear();
                                });
    _subscriptions.emplace_back(m.OnRewardedAdReceivedReward,
                                [this](const std::string& unit, const Engine::AdInfo& info) {
                                    if (unit != _rewardedVideoAdUnits || !_rewardedShowing) return;
                                    // Only remembered here. The hidden handler passes it on, so
                                    // the game continues after the advert has left the screen.
                                    _rewarded = true;
                                    SendInfo("rew_shown", _rewardedPlacement, info, _rewardedPlacement, false);
                                });
    _subscriptions.emplace_back(
        m.OnRewardedAdDisplayFailed, [this](const Engine::AdInfo& info, const Engine::AdErrorInfo& error) {
            if (info.adUnitIdentifier != _rewardedVideoAdUnits || !_rewardedShowing) return;
            // Here, as in the hidden handler, the callback runs while _rewardedShowing is still
            // up, so a ShowRewarded from inside it is refused and gets false at once.
            if (auto done = std::exchange(ShowRewardedCallback, nullptr)) done(false);
            _rewardedFetched = false;
            _rewardedShowing = false;
            PellumoManager::SendAdEvent("rew_show_failed", "", Reports::SerializeErrorData(error), false);
            StartLoop(_rewardedLoop);
        });
    _subscriptions.emplace_back(m.OnRewardedAdHidden, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _rewardedVideoAdUnits || !_rewardedShowing) return;
        // Delivers false when the advert was closed before a reward was reported.
        if (auto done = std::exchange(ShowRewardedCallback, nullptr)) done(_rewarded);
        _adDuration = RealNow() - _rewardedAdStartTime;
        SendInfo("rew_closed", "", info, Reports::AdInfoContext(Kind::Closed, info, _rewardedPlacement, _adDuration),
                 false);
        const float now = Now();
        // Ends the start delay when the pause after this advert would outlast it. Closing at clock
        // time 70 with after_rewarded 60 and a start delay of 120 gives 130, which is above 120,
        // so from here on the ordinary gaps decide.
        if (now + static_cast<float>(AdConfig().after_rewarded) > StartDelay()) EndStartDelay();
        // The after_rewarded gap for interstitials counts from closing and replaces the time
        // stored when the advert was requested.
        _timeSinceLastRewarded = now;
        _rewardedFetching = false;
        _rewardedFetched = false;
        _rewardedShowing = false;
        StartLoop(_rewardedLoop);
    });
    _subscriptions.emplace_back(m.OnRewardedAdRevenuePaid, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _rewardedVideoAdUnits) return;
        SendInfo("rew_paid", _rewardedPlacement, info, Reports::AdInfoContext(Kind::Paid, info, _rewardedPlacement),
                 false);
        _revenue.Forward(PellumoAdsRevenue::Format::Rewarded, info);
    });
    _subscriptions.emplace_back(m.OnRewardedAdClicked, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _rewardedVideoAdUnits) return;
        SendInfo("rew_clicked", "", info, Reports::AdInfoContext(Kind::Paid, info, _rewardedPlacement), false);
    });
    _subscriptions.emplace_back(
        m.OnRewardedAdReviewCreativeIdGenerated,
        [this](const std::string& unit, const std::string& reviewId, const Engine::AdInfo& info) {
            if (unit != _rewardedVideoAdUnits) return;
            SendInfo("rew_review", "", info, Reports::AdInfoContext(Kind::Review, info, {}, 0.0, reviewId), false);
        });
}

// Rewarded adverts have no cooldown and do not look at noAds; only the placement switch and a
// loaded advert count.
bool PellumoAds::RewardedAvailable(std::string_view placement) {
    const std::string_view effective = placement.empty() ? std::string_view("rew_placement_empty") : placement;
    return _adsSdkInitialized && !_rewardedFetching && PlacementOn(effective) &&
           _mediation.IsRewardedAdReady(_rewardedVideoAdUnits);
}

// onRewarded gets false immediately when the advert cannot be shown; otherwise it is kept until
// the advert closes or fails to display.
void PellumoAds::ShowRewarded(std::string_view placementIn, std::function<void(bool)> onRewarded) {
    if (_adsSdkInitialized && !_rewardedShowing) {
        const std::string placement = placementIn.empty() ? std::string("rew_placement_empty") : std::string(placementIn);
        if (RewardedAvailable(placement)) {
            _rewardedPlacement = placement;
            _rewardedShowing = true;
            _rewardedAdStartTime = RealNow();
            PellumoManager::SendAdEvent("rew_start", placement, placement, false);
            // Cleared before each show, so a reward from the previous advert cannot be credited to
            // this one.
            _rewarded = false;
            _rewardedFetched = false;
            _rewardedCreativeIdentifier.clear();
            ShowRewardedCallback = std::move(onRewarded);
            _timeSinceLastRewarded = Now();
            _mediation.ShowRewardedAd(_rewardedVideoAdUnits, placement, Reports::BuildAdCustomData(placement));
            return;
        }
    }
    if (onRewarded) onRewarded(false);
}

// ---- banner ---------------------------------------------------------------------

void PellumoAds::SendBannerRemoteDisabledEvent() {
    if (!IsBannerEnabled()) PellumoManager::SendEvent("banner_disabled", "Banner disabled in remote config.");
}

// use_banner_version_settings selects which of the two remote settings blocks holds the banner
// switch.
bool PellumoAds::IsBannerEnabled() const {
    if (PellumoRemoteConfig::gameInternalSettings.use_banner_version_settings)
        return PellumoRemoteConfig::adsInternalSettings.banner_enabled;
    return PellumoRemoteConfig::gameInternalSettings.banner_enabled;
}

// Only arms the state machine; StepBanner creates the banner in a later step.
void PellumoAds::InitializeBanner() {
    if (_bannerInit) return;
    _bannerInit = true;
    _bannerStep = BannerStep::WaitReady;
}

void PellumoAds::StepBanner() {
    if (_bannerStep == BannerStep::WaitReady) {
        if (!PellumoManager::initialized || !_adsSdkInitialized || !_mediation.IsInitialized()) return;
        // The delay counts from the moment everything is ready, not from InitializeBanner.
        _bannerResumeAt = RealNow() + kBannerDelaySeconds;
        _bannerStep = BannerStep::WaitDelay;
        return;
    }
    if (_bannerStep != BannerStep::WaitDelay || RealNow() < _bannerResumeAt) return;
    // Set before the checks below, so the creation is attempted once: a missing ad unit or noAds
    // at this moment is not tried again.
    _bannerStep = BannerStep::Done;
    if (_bannerAdUnits.empty() || _bannerShowing || PellumoManager::noAds) return;
    SubscribeBanner();
    // With prebidding the banner is created from the request's callback; without it, right here.
    if (!PellumoRemoteConfig::adsInternalSettings.prebid_app_id.empty())
        _prebidding->RequestBanner(_bannerAdUnits, [this] { CreateBanner(); });
    else
        CreateBanner();
    PellumoManager::SendAdEvent("banner_init", "", "", true);
}

void PellumoAds::SubscribeBanner() {
    auto& m = _mediation;
    _subscriptions.emplace_back(m.OnBannerLoadFailed, [this](const std::string& unit, const Engine::AdErrorInfo& error) {
        if (unit != _bannerAdUnits) return;
        PellumoManager::SendAdEvent("banner_not_loaded", "", Reports::SerializeErrorData(error), true);
        Reports::SendWaterfallErrorInfo("waterfall_info_banner_not_loaded", error);
    });
    _subscriptions.emplace_back(m.OnBannerClicked, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _bannerAdUnits) return;
        SendInfo("banner_clicked", "", info, Reports::AdInfoContext(Kind::Banner, info), true);
    });
    _subscriptions.emplace_back(m.OnBannerRevenuePaid, [this](const std::string& unit, const Engine::AdInfo& info) {
        if (unit != _bannerAdUnits) return;
        // The banner counts as shown when its revenue is reported, so each paid impression sends a
        // batched shown event and an unbatched paid one.
        SendInfo("banner_shown", "banner", info, "", true);
        SendInfo("banner_paid", "banner", info, Reports::AdInfoContext(Kind::Banner, info), false);
        _revenue.Forward(PellumoAdsRevenue::Format::Banner, info);
    });
}

void PellumoAds::CreateBanner() {
    const PellumoAdsConfig& config = AdConfig();
    _mediation.SetBannerCustomData(_bannerAdUnits, Reports::BuildAdCustomData("banner"));
    // Any position other than "top" puts the banner at the bottom.
    _mediation.CreateBanner(_bannerAdUnits, config.banner_position == "top" ? Engine::BannerPosition::TopCenter
                                                                           : Engine::BannerPosition::BottomCenter);
    if (config.banner_background_on) {
        _mediation.SetBannerWidth(_bannerAdUnits, 320.0f);
        _mediation.SetBannerBackgroundColor(_bannerAdUnits, Engine::Color(1.0f, 1.0f, 1.0f, 0.75f));
    }
    // Must be set before ShowBanner below, which would otherwise only note the wish again.
    _bannerInitialized = true;
    if (_showBannerWhenReady) {
        ShowBanner();
        _showBannerWhenReady = false;
        // As before: meant visible from here, even when the show was refused.
        _bannerShowing = true;
    }
}

void PellumoAds::ShowBanner() {
    // A show requested before the banner exists is remembered, and CreateBanner carries it out.
    if (!_bannerInitialized) {
        _showBannerWhenReady = true;
        return;
    }
    if (PellumoManager::noAds || AdConfig().disable_banner || _bannerShowing) return;
    PellumoManager::SendAdEvent("banner_show", "", "", true);
    _mediation.ShowBanner(_bannerAdUnits);
    _bannerShowing = true;
}

void PellumoAds::HideBanner() {
    if (_bannerInitialized && _bannerShowing) {
        PellumoManager::SendAdEvent("banner_hide", "", "", true);
        _mediation.HideBanner(_bannerAdUnits);
    }
    _bannerShowing = false;
}

// Works only on a created banner that counts as showing. A call at any other time is dropped, not
// remembered.
void PellumoAds::StartBannerAutoRefresh() {
    if (_bannerInitialized && _bannerShowing) _mediation.StartBannerAutoRefresh(_bannerAdUnits);
}

void PellumoAds::StopBannerAutoRefresh() {
    if (_bannerInitialized && _bannerShowing) _mediation.StopBannerAutoRefresh(_bannerAdUnits);
}

}  // namespace Pellumo::PellumoSpace
