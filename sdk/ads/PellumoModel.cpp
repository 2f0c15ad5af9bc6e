/*
 * Connects the game to the SDK's adverts, rate prompt and events, and decides when an advert may
 * appear from the scene, the latest task and the remote settings. Update drives the timed work:
 * polling rewarded availability, starting a scheduled interstitial and opening a postponed rate
 * prompt. An interstitial passes from CanScheduleInterstitial to ScheduleInterstitial, waits out
 * its delay, then goes through StartPendingInterstitial to EndInterstitial; _interstitialPlacement
 * is None only when none is under way. Callbacks handed to the SDK or the UI hold a weak link to
 * _alive, so an answer that comes after Dispose does nothing.
 */
#include "sdk/ads/PellumoModel.h"

#include <algorithm>
#include <utility>

#include "framework/PellumoConfig.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/services/DeviceInfo.h"
#include "sdk/IGameplayWindowSource.h"
#include "sdk/IInterstitialPanelPresenter.h"
#include "sdk/ads/RateUsWindow.h"
#include "sdk/ads/RateUsWindowViewModel.h"
#include "sdk/core/Pellumo.h"
#include "spine/connection/GameplayTime.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/progress/GlobalProgressSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/AdSettings.h"
#include "spine/settings/remote/SupportRemoteSettings.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

namespace {

// Stands for "no interstitial scheduled": the game time does not reach it, so the comparison in
// Update stays false without a separate flag.
constexpr float Never = std::numeric_limits<float>::max();

// The built-in values stand in while the remote sections are not there.
const AdSettings& Ads(const SettingsModel* settings) {
    // Static, because a reference to it is returned and has to stay valid after the call.
    static const AdSettings builtIn;
    if (settings != nullptr && settings->HasRemote())
        if (const AdSettings* ads = settings->Remote().AdSettings()) return *ads;
    return builtIn;
}

const SupportRemoteSettings* Support(const SettingsModel* settings) {
    return settings != nullptr && settings->HasRemote() ? settings->Remote().Support() : nullptr;
}

}  // namespace

// _alive is a shared box holding this object's address. Callbacks keep a weak pointer to the box
// and check both that it still exists and that the address inside is not null.
PellumoModel::PellumoModel(Collaborators collaborators)
    : _c(std::move(collaborators)), _uiModel(_c.ui), _alive(std::make_shared<PellumoModel*>(this)) {
    UpdateBannerStatus();
}

PellumoModel::~PellumoModel() { Dispose(); }

// Can run more than once, since the destructor calls it as well. Emptying the box cuts off pending
// callbacks, and a caller still waiting for an interstitial gets no answer.
void PellumoModel::Dispose() {
    if (_alive) *_alive = nullptr;
    _interstitialCallback = nullptr;
}

void PellumoModel::LoadAssets() {
    // The SDK was started when the application launched; this only stores the values again.
    Pellumo::Pellumo::Init(Brask::PellumoConfig::gameId, Brask::PellumoConfig::remoteConfig());
}

bool PellumoModel::AreAssetsLoaded() { return Pellumo::Pellumo::initialized(); }

// All timers of the model are set and compared through this one source; mixing in another clock
// would shift the delays.
float PellumoModel::Now() const { return _c.clock != nullptr ? _c.clock->Time() : GameplayTime::Now(); }

void PellumoModel::Update() {
    const float now = Now();
    if (now >= _timeToCheckRewardAdAvailability) PollRewardedAvailability();
    if (now >= _timeToShowInterstitial) StartPendingInterstitial();
    // The rated flag is checked again because the player may have rated the app since the prompt
    // was postponed.
    if (_rateUsPending && !_data.IsAppRated() && _c.gameplayWindow != nullptr &&
        _c.gameplayWindow->FindGameplayWindow() != nullptr)
        ShowRateUsWindow();
}

void PellumoModel::OnApplicationFocus(bool focus) {
    // Availability may have changed while the game was in the background, so it does not wait for
    // the interval; the poll also moves the next regular one.
    if (focus) PollRewardedAvailability();
}

// ---- rewarded videos ----

bool PellumoModel::IsRewardedVideoAvailable(AdPlacement placement) const {
    return Pellumo::Pellumo::RewardedAvailable(NameOf(placement));
}

bool PellumoModel::IsRewardedVideoAvailable(std::string_view placement) const {
    return Pellumo::Pellumo::RewardedAvailable(placement);
}

void PellumoModel::PollRewardedAvailability() {
    for (AdPlacement placement : AdPlacementMembers()) {
        const bool available = IsRewardedVideoAvailable(placement);
        // Indexed by the enum's numeric value, so each placement listed by AdPlacementMembers
        // needs a slot in this array.
        bool& stored = _rewardedVideoAdAvailabilityDict[static_cast<size_t>(placement)];
        if (stored == available) continue;
        // Stored before the event is raised, so a listener that triggers another poll does not get
        // the same change reported again.
        stored = available;
        _rewardedAdHasBecameAvailable.Raise(NameOf(placement), available);
    }
    _timeToCheckRewardAdAvailability = Now() + AvailabilityPollInterval;
}

void PellumoModel::ShowRewardedVideo(AdPlacement placement, std::function<void(bool)> callback) {
    ShowRewardedVideo(std::string_view(NameOf(placement)), std::move(callback));
}

void PellumoModel::ShowRewardedVideo(std::string_view placement, std::function<void(bool)> watched) {
    // Raised before the SDK is asked, so it also comes for a show that is refused; the answer
    // below then raises the matching OnAfterRewarded.
    OnBeforeRewarded.Raise();
    // Each show carries its own callback, so a second request while one is
    // on screen (answered false at once) cannot take the first one's answer.
    std::weak_ptr<PellumoModel*> alive = _alive;
    Pellumo::Pellumo::ShowRewarded(placement, [alive, watched = std::move(watched)](bool wasWatched) mutable {
        auto self = alive.lock();
        if (!self || *self == nullptr) return;
        PellumoModel& model = **self;
        // Moved out before the call, so a repeated answer from the SDK cannot reward the player
        // twice. The caller hears the result first, then availability is refreshed, and
        // OnAfterRewarded comes last.
        if (auto callback = std::exchange(watched, nullptr)) callback(wasWatched);
        model.PollRewardedAvailability();
        model.OnAfterRewarded.Raise();
    });
}

// ---- interstitial ----

int PellumoModel::ScenePosition(Scene scene) const {
    // Gives the index in the configured order: in a sequence of A, B, C, scene B gives 1. Missing
    // settings and an unlisted scene both give -1, which is below any start scene of 0 or more.
    const auto* progress = _c.settings != nullptr ? _c.settings->Local().GlobalProgress<GlobalProgressSettings>() : nullptr;
    if (progress == nullptr) return -1;
    const std::vector<Scene>& sequence = progress->ScenesSequence();
    const auto it = std::find(sequence.begin(), sequence.end(), scene);
    return it == sequence.end() ? -1 : static_cast<int>(it - sequence.begin());
}

bool PellumoModel::IsSceneOutOfSequence(Scene scene) const {
    const auto* progress = _c.settings != nullptr ? _c.settings->Local().GlobalProgress<GlobalProgressSettings>() : nullptr;
    if (progress == nullptr) return false;
    const std::vector<Scene>& outOfSequence = progress->ScenesOutOfSequence();
    return std::find(outOfSequence.begin(), outOfSequence.end(), scene) != outOfSequence.end();
}

// On false the callback is dropped without being called, so the caller has to carry on by itself.
// On true it is called when the interstitial ends, and also when the advert turns out to be
// unavailable after the delay.
bool PellumoModel::TryShowInterstitial(AdPlacement placement, Scene currentScene,
                                       const ReachedTask* latestReachedTask, std::function<void()> callback) {
    if (!CanScheduleInterstitial(placement, currentScene, latestReachedTask)) return false;
    ScheduleInterstitial(placement, std::move(callback));
    return true;
}

bool PellumoModel::CanScheduleInterstitial(AdPlacement placement, Scene currentScene,
                                           const ReachedTask* latestReachedTask) const {
    // One interstitial at a time: a placement other than None means one is scheduled or on screen.
    // None itself is refused because it could not be told apart from the idle state.
    if (!_interstitialsEnabled || placement == AdPlacement::None || _interstitialPlacement != AdPlacement::None)
        return false;
    if (!Pellumo::Pellumo::InterstitialAvailable(NameOf(placement))) return false;
    // Scenes outside the sequence have no position to compare, so they skip both the scene and the
    // task threshold.
    if (IsSceneOutOfSequence(currentScene)) {
        Engine::Log::Info("[Interstitial] try show Interstitial for scene out of sequence " +
                          SceneText(currentScene));
    } else {
        if (latestReachedTask == nullptr) return false;
        Engine::Log::Info("[Interstitial] try show Interstitial for scene in sequence " +
                          SceneText(currentScene));
        const AdSettings& ads = Ads(_c.settings);
        // Both thresholds apply on their own. With start scene 2 and start task 5, position 2 at
        // task 5 passes, while position 3 at task 4 is still refused.
        if (ScenePosition(currentScene) < ads.SceneToStartShowInterstitials()) return false;
        if (latestReachedTask->index < ads.TaskToStartShowInterstitials()) return false;
    }
    return true;
}

void PellumoModel::ScheduleInterstitial(AdPlacement placement, std::function<void()> callback) {
    if (_c.interstitialPanel != nullptr) {
        _c.interstitialPanel->ShowInterstitialPanel(*this);
        // Remembers that the panel was opened for this interstitial, so that the end hides it only
        // in that case.
        _interstitialPanelShown = true;
    }
    _interstitialCallback = std::move(callback);
    // With the clock at 100 and a delay of 3, the advert starts in the first Update at or after
    // 103.
    _timeToShowInterstitial = Now() + InterstitialDelay();
    _interstitialPlacement = placement;
}

bool PellumoModel::TryShowGameplayInterstitial(Scene currentScene, const ReachedTask* latestReachedTask,
                                               const Engine::Event<>& onEnded) {
    // The listeners are copied only for an interstitial that is coming: most
    // attempts are refused, and every few seconds.
    if (!CanScheduleInterstitial(AdPlacement::int_Gameplay, currentScene, latestReachedTask)) return false;
    ScheduleInterstitial(AdPlacement::int_Gameplay, onEnded.Snapshot());
    return true;
}

float PellumoModel::TimeLeftBeforeInterstitial() const {
    // The marker is returned as it is, since subtracting from it would give a number that no
    // longer compares equal to Never. For a start at 103, a call at 101 gives 2.
    return _timeToShowInterstitial == Never ? Never : _timeToShowInterstitial - Now();
}

float PellumoModel::InterstitialDelay() const { return Ads(_c.settings).InterstitialsDelay(); }

void PellumoModel::StartPendingInterstitial() {
    OnBeforeInterstitial.Raise();
    // Reset at once; otherwise the next Update would start the same interstitial again while it is
    // on screen.
    _timeToShowInterstitial = Never;
    if (_interstitialPanelShown && _c.interstitialPanel != nullptr) _c.interstitialPanel->InterstitialStarts();
    const std::string& name = NameOf(_interstitialPlacement);
    // Switched off during the countdown (a cinematic took over): dropped like an unavailable one.
    if (!_interstitialsEnabled || !Pellumo::Pellumo::InterstitialAvailable(name)) {
        // The normal ending is used here too, so the waiting callback runs, the panel closes and
        // OnAfterInterstitial answers the OnBeforeInterstitial raised above.
        EndInterstitial();
        return;
    }
    std::weak_ptr<PellumoModel*> alive = _alive;
    Pellumo::Pellumo::ShowInterstitial(
        name,
        [alive] {
            auto self = alive.lock();
            if (self && *self != nullptr) (*self)->EndInterstitial();
        },
        false);
}

void PellumoModel::EndInterstitial() {
    // Only the first ending counts. The placement is cleared before the callback runs, so another
    // ending reported during or after it finds None and returns.
    if (_interstitialPlacement == AdPlacement::None) return;
    _interstitialPlacement = AdPlacement::None;
    if (auto callback = std::exchange(_interstitialCallback, nullptr)) callback();
    if (std::exchange(_interstitialPanelShown, false) && _c.interstitialPanel != nullptr)
        _c.interstitialPanel->HideInterstitialPanel();
    OnAfterInterstitial.Raise();
}

// ---- banner ----

void PellumoModel::TryShowBanner(Scene currentScene, const ReachedTask* latestReachedTask) {
    // Shown once per model; later calls return here before any settings are read.
    if (_isBannerShown) return;
    const AdSettings& ads = Ads(_c.settings);
    const int position = ScenePosition(currentScene);
    const int startScene = ads.SceneToStartShowBanner();
    if (position < startScene) return;
    // The task matters only in the start scene itself. With start scene 2 and start task 4,
    // position 2 needs task 4 or later, position 3 passes even without a task, and position 1 is
    // refused. An index of -1 is refused whatever the threshold.
    if (position == startScene &&
        (latestReachedTask == nullptr || latestReachedTask->index == -1 ||
         latestReachedTask->index < ads.TaskToStartShowBanner()))
        return;
    Pellumo::Pellumo::ShowBanner();
    _isBannerShown = true;
    // Has to follow the flag, because IsBannerActive reads it to tell the UI whether to keep room.
    UpdateBannerStatus();
}

void PellumoModel::EnableAdBannerAutoRefresh(bool enable) {
    // Asked every frame by the avatar's movement: an unchanged wish reads no settings.
    if (enable == _isBannerAutoRefreshEnabled) return;
    // While the optimization is off the stored state stays unchanged, so the same wish is looked
    // at again on the next call and takes effect once the setting is on.
    if (!Ads(_c.settings).EnableBannerAutoRefreshOptimization()) return;
    if (enable && !_isBannerAutoRefreshEnabled) Pellumo::Pellumo::StartBannerAutoRefresh();
    else if (!enable && _isBannerAutoRefreshEnabled) Pellumo::Pellumo::StopBannerAutoRefresh();
    _isBannerAutoRefreshEnabled = enable;
}

// ---- rate-us, community, consent ----

void PellumoModel::TryShowRateUs(const ReachedTask* latestReachedTask) {
    if (latestReachedTask == nullptr || _data.IsAppRated()) return;
    // Missing settings and an unknown task both end as -1, which is logged and shows nothing.
    const int number = _c.settings != nullptr ? _c.settings->GetAbsoluteTaskNumber(latestReachedTask->guid) : -1;
    if (number == -1) {
        Engine::Log::Error("Task " + std::string(latestReachedTask->name) + " number not found.");
        return;
    }
    const SupportRemoteSettings* support = Support(_c.settings);
    if (support == nullptr) return;
    const std::vector<int>& tasks = support->TasksToShowRateUs();
    // An exact match, not a threshold: with 5 and 12 listed, task 12 prompts and task 13 does not.
    if (std::find(tasks.begin(), tasks.end(), number) == tasks.end()) return;
    // A task reached while the game still loads: the gameplay window, shown
    // next, would release the prompt unseen; it waits for that window.
    if (_c.gameplayWindow != nullptr && _c.gameplayWindow->FindGameplayWindow() == nullptr) {
        _rateUsPending = true;
        return;
    }
    ShowRateUsWindow();
}

void PellumoModel::ShowRateUsWindow() {
    // Cleared before the checks below, so a postponed prompt is tried once and not again in each
    // frame when there is no UI or the window is already open.
    _rateUsPending = false;
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (ui == nullptr || ui->HasWindow<RateUsWindow>()) return;
    std::weak_ptr<PellumoModel*> alive = _alive;
    ui->ShowWindow<RateUsWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop, [alive, ui](RateUsWindow* window) {
        auto self = alive.lock();
        // The window may arrive after this model was disposed of, or not at all, so both are
        // checked before the view model is given a reference to the model.
        if (window == nullptr || !self || *self == nullptr) return;
        window->Init(std::make_shared<RateUsWindowViewModel>(**self, ui));
    });
}

void PellumoModel::ShowRatePopup() {
    // Asking counts as rating: the flag is set without waiting for a result, and TryShowRateUs
    // stays silent from then on.
    _data.SetAppRated();
    Pellumo::Pellumo::ShowRatePopup();
}

void PellumoModel::ShowDiscordPage() {
    const SupportRemoteSettings* support = Support(_c.settings);
    // Without the remote support section the link is the configured prefix alone.
    Engine::Application::OpenURL(_c.communityInvitePrefix + (support != nullptr ? support->DiscordChannel() : ""));
}

void PellumoModel::ShowGdpr() { Pellumo::Pellumo::ShowGDPRPopup(); }

// ---- events ----

void PellumoModel::LevelStart(int level) { Pellumo::Pellumo::LevelStart(level, ""); }
void PellumoModel::LevelComplete(int level) { Pellumo::Pellumo::LevelComplete(level, ""); }

void PellumoModel::SendEvent(std::string_view eventName, std::string_view context) {
    Pellumo::Pellumo::SendEvent(eventName, context);
}

void PellumoModel::SendSoftIncomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) {
    Pellumo::Pellumo::SoftIncome(amount, total, place);
}
void PellumoModel::SendSoftOutcomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) {
    Pellumo::Pellumo::SoftOutcome(amount, total, place);
}
void PellumoModel::SendHardIncomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) {
    Pellumo::Pellumo::HardIncome(amount, total, place);
}
void PellumoModel::SendHardOutcomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) {
    Pellumo::Pellumo::HardOutcome(amount, total, place);
}

void PellumoModel::TryLogGameLoadTime() {
    // Sets the flag and reads its old value in one step, so only the first call on this model
    // reports the time.
    if (std::exchange(_isGameLoadTimeLogged, true)) return;
    Pellumo::Pellumo::LogGameLoadTime();
}

// ---- versions and no-ads ----

std::string PellumoModel::GetAppVersion() const { return Pellumo::Pellumo::appVersion(); }

std::string PellumoModel::GetAppVersionInEngineFormat() const { return Engine::DeviceInfo::ApplicationVersion(); }

void PellumoModel::SetNoAdsPurchased() {
    // The SDK's flag changes first, since the status sent to the UI is computed from it.
    Pellumo::Pellumo::NoAds();
    UpdateBannerStatus();
}

void PellumoModel::SetNoAdsNotPurchased() {
    Pellumo::Pellumo::DisableNoAds();
    UpdateBannerStatus();
}

// _isBannerShown stays true while no-ads is on, so after SetNoAdsNotPurchased the banner counts as
// active again without another TryShowBanner.
bool PellumoModel::IsBannerActive() const { return _isBannerShown && !Pellumo::Pellumo::noAds(); }

// The facade keeps room for the banner only while one is asked for and allowed.
void PellumoModel::UpdateBannerStatus() {
    if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->UpdateAdBannerStatus(IsBannerActive());
}

}  // namespace Tundralis
