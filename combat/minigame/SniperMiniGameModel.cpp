/*
 * Runs the shooting range's game while the player is at a range's sniper position. A change of the
 * sniper mode activates or deactivates it; activation subscribes to the range's hit and close
 * events and enters free practice. A daily challenge passes through a countdown, a timed run
 * driven by the seconds tick, and an end that turns the score into pending rewards. Those stay
 * with the model until they are claimed, the model is disposed or the application quits. The
 * running flag gates ticks, hits and close requests, and the saved counters decide whether another
 * run is on offer.
 */
#include "combat/minigame/SniperMiniGameModel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/SoundEffect.h"
#include "combat/ISniperModeControls.h"
#include "combat/ISniperModeEvents.h"
#include "combat/minigame/SniperMiniGameRewardsSettings.h"
#include "combat/minigame/SniperMiniGameRewardsWindow.h"
#include "combat/minigame/SniperMiniGameRewardsWindowViewModel.h"
#include "combat/minigame/SniperMiniGameSettings.h"
#include "combat/minigame/SniperMiniGameWindow.h"
#include "combat/player/TrackingTextPanel.h"
#include "combat/player/TrackingTextPanelViewModel.h"
#include "combat/range/DailyChallengeDummy.h"
#include "combat/range/ShootingRangePosition.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "hud/flying/DynamicResourcesFlightDestinationComponent.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/rewards/IResourcesPool.h"
#include "items/rewards/RewardsFactory.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

namespace {

// Wraps the text in a rich-text colour tag. The hash is added here, so the colour is passed as
// bare hex digits.
std::string Colored(const char* color, const std::string& text) {
    return "<color=#" + std::string(color) + ">" + text + "</color>";
}

}  // namespace

SniperMiniGameModel::SniperMiniGameModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    // Checked once here, because later methods use these four without a null test.
    if (_c.sniperMode == nullptr || _c.sniperEvents == nullptr || _c.localSettings == nullptr ||
        _c.rewardsSettings == nullptr)
        throw std::invalid_argument("SniperMiniGameModel needs the sniper mode and its settings");
    // The context holds a raw pointer, while the shared pointer in the collaborators keeps the
    // pool alive. It must be set before the factory below is built from the context.
    if (_c.resourcesPool != nullptr) _c.rewardContext.resourcePool = _c.resourcesPool.get();
    // Without an inventory there is no factory, and ShowRewardsWindow then leaves the pending
    // rewards empty.
    if (_c.rewardContext.inventoryModel != nullptr)
        _rewardsFactory = std::make_unique<RewardsFactory>(_c.rewardContext, _c.rewardsSettings->rewards);
    _sniperModeChanged = Engine::Subscription(_c.sniperEvents->ActiveStateChanged(),
                                              [this](bool active) { HandleSniperModeActiveChanged(active); });
    if (_c.timeModel != nullptr) {
        _dailyResetTimeHasSet =
            Engine::Subscription(_c.timeModel->DailyResetTimeHasSet, [this](DateTime) { TryResetDailyLimit(); });
        _secondsTick = Engine::Subscription(_c.timeModel->SecondsTick, [this](int) { HandleSecondsTick(); });
    }
}

SniperMiniGameModel::~SniperMiniGameModel() { Dispose(); }

// The rewards are granted while the collaborators are still in use; then the subscriptions and the
// countdown, whose callbacks capture this model, are dropped. The destructor calls it too, so a
// repeated call must do no harm: by then the pending list is empty.
void SniperMiniGameModel::Dispose() {
    ApplyPendingRewards();
    _sniperModeChanged.Reset();
    _dailyResetTimeHasSet.Reset();
    _secondsTick.Reset();
    _rangeHit.Reset();
    _rangeCloseRequested.Reset();
    _countdownSequence.Kill();
}

void SniperMiniGameModel::OnBeforeApplicationQuit() { ApplyPendingRewards(); }

void SniperMiniGameModel::ApplyPendingRewards() {
    // Moved out first: applying a reward may raise events that reach this model again.
    std::vector<std::unique_ptr<Reward>> rewards = std::move(_pendingRewards);
    _pendingRewards.clear();
    // Cleared together with the rewards, since these items are only their flattened copy for
    // display and flights.
    _pendingItems.clear();
    for (const auto& reward : rewards) reward->Apply(RewardSource);
}

// The base handles the load first; only then can the saved reset time be compared with the clock.
void SniperMiniGameModel::OnDataLoaded() {
    ModelBase::OnDataLoaded();
    TryResetDailyLimit();
}

DateTime SniperMiniGameModel::NowUtc() const { return TimeModel::CurrentTimeUtc(); }

// Starts a new day of attempts once the saved reset time is reached. It runs on load, on
// activation and when the time model sets its reset time, so it has to be cheap to repeat: before
// that moment it returns without touching the data.
void SniperMiniGameModel::TryResetDailyLimit() {
    const DateTime epoch{};
    // An epoch time means no reset was ever stored, so the counters are reset at once and a real
    // time is saved.
    if (_data.NextResetTime() != epoch && NowUtc() < _data.NextResetTime()) return;
    _data.SetDailyUsed(false);
    _data.SetRetryUsed(0);
    // Without a time model the next reset is the next 02:00 UTC as it computes it.
    _data.SetNextResetTime(_c.timeModel != nullptr ? _c.timeModel->DailyResetTime() : TimeModel().DailyResetTime());
    _data.MarkDirty();
    _data.Save();
}

bool SniperMiniGameModel::IsDailyAvailable() const { return !_data.DailyUsed(); }

// Retries open up only after the free run is spent. With two retries a day, used counts of 0 and 1
// give true here; at 2 this turns false and AreAdRetriesExhausted turns true. Before the free run
// both are false.
bool SniperMiniGameModel::IsTryAgainAvailable() const {
    return _data.DailyUsed() && _data.RetryUsed() < _c.localSettings->AdRetriesPerDay();
}

bool SniperMiniGameModel::AreAdRetriesExhausted() const {
    return _data.DailyUsed() && _data.RetryUsed() >= _c.localSettings->AdRetriesPerDay();
}

void SniperMiniGameModel::MarkDailyUsed() {
    _data.SetDailyUsed(true);
    // Marked before saving: the data hands over no updates while it is not dirty.
    _data.MarkDirty();
    _data.Save();
}

void SniperMiniGameModel::MarkTryAgainUsed() {
    _data.SetRetryUsed(_data.RetryUsed() + 1);
    _data.MarkDirty();
    _data.Save();
}

bool SniperMiniGameModel::IsUpgradePurchased() const {
    return _c.storePurchases != nullptr &&
           _c.storePurchases->WasNonConsumablePurchased(StoreProductName::SniperMiniGameUpgrade);
}

// Share of the challenge that has passed, from 0 to 1. With a duration of 60, 45 seconds left
// gives 0.25. A late tick with negative time left is held at 1, and a duration of zero gives 0
// instead of dividing by it.
float SniperMiniGameModel::GetDailyProgress(int secondsLeft) const {
    if (_challengeDuration <= 0) return 0.0f;
    return std::clamp(1.0f - static_cast<float>(secondsLeft) / static_cast<float>(_challengeDuration), 0.0f, 1.0f);
}

// The score is held between 0 and the largest 32-bit int: at 20 points a delta of -50 leaves 0,
// not -30. Listeners get the held value, even when it did not change.
void SniperMiniGameModel::AddScore(int delta) {
    // Widened: a designer's extreme bonus cannot overflow the score.
    const long long sum = static_cast<long long>(_score) + delta;
    _score = static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
    OnScoreChanged.Raise(_score);
}

void SniperMiniGameModel::HandleSniperModeActiveChanged(bool active) {
    if (active) {
        // The cast gives null for another kind of sniper position as well as for none, and the
        // game then stays off.
        auto* range = dynamic_cast<ShootingRangePosition*>(_c.sniperMode->ActiveSniperPositionComponent());
        if (range == nullptr) return;
        _activeShootingRange = range;
        Activate();
    } else if (_isMiniGameActive) {
        Deactivate();
    }
}

// Expects the active range to be set by the caller, as it is used here without a null test.
void SniperMiniGameModel::Activate() {
    _isMiniGameActive = true;
    ShowMiniGameWindow();
    ShootingRangePosition* range = _activeShootingRange.Get();
    _rangeHit = Engine::Subscription(range->OnDailyDummyHit,
                                     [this](DailyChallengeDummy* dummy, bool isHeadshot, glm::vec3 point) {
                                         HandleDummyHit(dummy, isHeadshot, point);
                                     });
    _rangeCloseRequested = Engine::Subscription(
        range->OnDailyDummyCloseRequested,
        [this](DailyChallengeDummy* dummy, DailyDummyCloseReason reason) { HandleDummyCloseRequested(dummy, reason); });
    // The day may have turned since the last visit, so the limits are refreshed before play
    // starts.
    TryResetDailyLimit();
    EnterFreePractice();
}

// Ends the game when the player leaves the position. A run broken off midway still pays for its
// score, while leaving during the countdown pays nothing, because the running flag is not yet set.
void SniperMiniGameModel::Deactivate() {
    // Both are copied before the resets below clear them; the rewards at the end depend on them.
    const bool wasRunning = _isDailyRunning;
    const int score = _score;
    _rangeHit.Reset();
    _rangeCloseRequested.Reset();
    _isDailyRunning = false;
    _isMiniGameActive = false;
    // A countdown left alive would start the challenge after the player has gone.
    _countdownSequence.Kill();
    ResetScoreAndTimers();
    // The range may be gone by now, so only its own clean-up is skipped and the rest still runs.
    if (ShootingRangePosition* range = _activeShootingRange.Get()) {
        range->ResetDailyDummies();
        range->OpenFreePracticeDummies();
    }
    _c.sniperMode->SetScopeCameraActive(true);
    _activeShootingRange = nullptr;
    _c.sniperMode->SetControlsLocked(false);
    _c.sniperMode->SetTaskViewForcedHidden(false);
    HideMiniGameWindow();
    if (wasRunning) ShowRewardsWindow(score);
}

void SniperMiniGameModel::ResetScoreAndTimers() {
    _score = 0;
    OnScoreChanged.Raise(0);
    OnCountdownChanged.Raise(0);
    OnChallengeTimeLeftChanged.Raise(0);
}

// Does nothing when the mode is already free practice, so listeners hear only real changes.
// Deactivate leaves the mode as it was, so after a broken-off challenge the next activation
// switches back here.
void SniperMiniGameModel::EnterFreePractice() {
    if (_currentMode == SniperMiniGameMode::FreePractice) return;
    _currentMode = SniperMiniGameMode::FreePractice;
    if (ShootingRangePosition* range = _activeShootingRange.Get())
        range->OnMiniGameModeChanged(*_c.localSettings, _currentMode, IsUpgradePurchased());
    OnModeChanged.Raise(_currentMode);
}

// Does not look at or change the daily counters: the availability checks and the Mark methods are
// separate calls. Controls stay locked from here until BeginChallenge releases them.
void SniperMiniGameModel::EnterDailyChallenge() {
    if (_currentMode == SniperMiniGameMode::DailyChallenge) return;
    // Cleared before the mode event, so its listeners already read a score of 0.
    ResetScoreAndTimers();
    _currentMode = SniperMiniGameMode::DailyChallenge;
    if (ShootingRangePosition* range = _activeShootingRange.Get())
        range->OnMiniGameModeChanged(*_c.localSettings, _currentMode, IsUpgradePurchased());
    OnModeChanged.Raise(_currentMode);
    _c.sniperMode->SetControlsLocked(true);
    _c.sniperMode->SetTaskViewForcedHidden(true);

    const int countdown = _c.localSettings->CountdownSeconds();
    if (countdown < 1) {
        BeginChallenge();
        return;
    }
    _countdownSequence.Kill();
    _countdownSequence = Engine::Tweens::NewSequence();
    // With a countdown of 3, listeners hear 3, 2 and 1 a second apart; a second after the 1 they
    // hear 0 and the run begins.
    for (int n = countdown; n >= 1; --n)
        _countdownSequence.AppendCallback([this, n] { OnCountdownChanged.Raise(n); }).AppendInterval(1.0f);
    _countdownSequence.AppendCallback([this] {
        OnCountdownChanged.Raise(0);
        BeginChallenge();
    });
}

void SniperMiniGameModel::BeginChallenge() {
    _challengeDuration = _c.localSettings->ChallengeDurationSeconds();
    // A duration below one second goes straight to the end, where the score of 0 picks the
    // rewards.
    if (_challengeDuration < 1) {
        FinishDailyChallenge();
        return;
    }
    _isDailyRunning = true;
    ShootingRangePosition* range = _activeShootingRange.Get();
    if (range != nullptr) {
        // Progress is set back before the first spawn, so the new dummies do not start from the
        // last run's difficulty.
        range->SetDailyDifficultyProgress(0.0f);
        range->SpawnFirstDailyDummies();
    }
    _c.sniperMode->SetControlsLocked(false);
    if (range != nullptr) range->EnableDailyDummiesBehaviours(true);
    // The clock starts after the spawning, and the end is kept as a point in time, so late or
    // missed ticks do not lengthen the run.
    _challengeEndTimeUtc = NowUtc() + std::chrono::seconds(_challengeDuration);
    OnChallengeTimeLeftChanged.Raise(_challengeDuration);
}

int SniperMiniGameModel::SecondsLeft() const {
    const auto left = std::chrono::duration<double>(_challengeEndTimeUtc - NowUtc()).count();
    // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only once the end is reached.
    // The clamp keeps the value within int range for the cast.
    return static_cast<int>(std::ceil(std::clamp(left, -1.0e9, 1.0e9)));
}

void SniperMiniGameModel::HandleSecondsTick() {
    if (!_isDailyRunning) return;
    const int left = SecondsLeft();
    OnChallengeTimeLeftChanged.Raise(left);
    if (ShootingRangePosition* range = _activeShootingRange.Get())
        range->SetDailyDifficultyProgress(GetDailyProgress(left));
    if (left <= 0) FinishDailyChallenge();
}

// Ends a run that reached its time. Clearing the flag first makes further ticks, hits and close
// requests return early, and a later Deactivate then sees no running challenge and opens no second
// rewards window.
void SniperMiniGameModel::FinishDailyChallenge() {
    _isDailyRunning = false;
    _c.sniperMode->SetTaskViewForcedHidden(false);
    // Locked until the rewards are claimed.
    _c.sniperMode->SetControlsLocked(true);
    if (ShootingRangePosition* range = _activeShootingRange.Get()) {
        range->ResetDailyDummies();
        range->OpenFreePracticeDummies();
    }
    _c.sniperMode->SetScopeCameraActive(false);
    ShowRewardsWindow(_score);
}

// Turns a hit into points and a floating text. Hits outside a running challenge are ignored, so
// free practice scores nothing.
void SniperMiniGameModel::HandleDummyHit(DailyChallengeDummy* dummy, bool isHeadshot, const glm::vec3& hitPoint) {
    if (!_isDailyRunning || dummy == nullptr) return;
    const SniperMiniGameSettings& settings = *_c.localSettings;
    int delta = 0;
    std::string text;
    // Tested before the headshot, so a survivor hit in the head costs the penalty and earns no
    // bonus.
    if (settings.IsSurvivor(dummy->Type())) {
        // The setting carries its own sign: -50 is shown as it is and lowers the score, whereas
        // the positive deltas below get their plus added.
        delta = settings.SurvivorHitPenalty();
        text = Colored(NegativeDeltaColor, std::to_string(delta));
    } else if (isHeadshot) {
        delta = settings.EnemyHeadshot();
        text = "Headshot \n " + Colored(PositiveDeltaColor, "+" + std::to_string(delta));
        KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources();
        KorvaneAudio::Sounds* sounds = resources != nullptr ? resources->GetSounds() : nullptr;
        if (sounds != nullptr && sounds->HeadshotAddon != nullptr) sounds->HeadshotAddon->Play2D({}, nullptr, 1.0f, 1.0f);
    } else {
        delta = settings.EnemyHit();
        text = Colored(PositiveDeltaColor, "+" + std::to_string(delta));
    }
    ShowScoreText(text, hitPoint + ScoreTextPanelOffset);
    AddScore(delta);
}

void SniperMiniGameModel::HandleDummyCloseRequested(DailyChallengeDummy* dummy, DailyDummyCloseReason reason) {
    if (!_isDailyRunning || dummy == nullptr) return;
    const SniperMiniGameSettings& settings = *_c.localSettings;
    // Only a survivor that timed out without being hit earns the bonus; closing after a hit or by
    // hand gives nothing.
    if (reason != DailyDummyCloseReason::Timeout || !settings.IsSurvivor(dummy->Type()) || dummy->WasHitThisLife())
        return;
    const int delta = settings.SurvivorCloseUntouchedBonus();
    ShowScoreText(Colored(PositiveDeltaColor, "+" + std::to_string(delta)),
                  dummy->GetTransform()->GetPosition() + ScoreTextPanelOffset);
    AddScore(delta);
}

void SniperMiniGameModel::ShowScoreText(const std::string& text, const glm::vec3& worldPoint) {
    // The panel's view model takes the time model by reference, so without one the text is
    // skipped. The score still changes, as the callers add it separately.
    if (_c.uiModel == nullptr || _c.timeModel == nullptr) return;
    auto* panel = _c.uiModel->ShowOverlayingPanel<UI::TrackingTextPanel>(Brask::UICore::FlatShowStrategy::Default);
    if (panel == nullptr) return;
    panel->Init(std::make_shared<UI::TrackingTextPanelViewModel>(_c.uiModel, *_c.timeModel, text, worldPoint,
                                                                 _c.mainCamera, true));
}

// Fixes the rewards from the score and the upgrade state at this moment. They are held by the
// model, not the window, so they can be granted even if the window is never shown.
void SniperMiniGameModel::ShowRewardsWindow(int score) {
    const bool upgraded = IsUpgradePurchased();
    const std::vector<int> ids = _c.rewardsSettings->GetRewardIdsForScore(score, upgraded);
    _pendingRewards = _rewardsFactory != nullptr ? _rewardsFactory->CreateRewards(ids)
                                                 : std::vector<std::unique_ptr<Reward>>{};
    _pendingItems.clear();
    for (const auto& reward : _pendingRewards)
        _pendingItems.insert(_pendingItems.end(), reward->GetItems().begin(), reward->GetItems().end());
    ShowRewardsWindowView(score, upgraded);
}

void SniperMiniGameModel::ShowMiniGameWindow() {
    if (_c.uiModel == nullptr) return;
    // The window is made by a queued command: the model may be gone by then.
    _c.uiModel->ShowWindow<UI::SniperMiniGameWindow>(
        Brask::UICore::ShowInHierarchyStrategy::OnTop, [this, alive = LifeToken()](UI::SniperMiniGameWindow* window) {
            if (alive.expired() || window == nullptr) return;
            window->Init(std::make_shared<UI::SniperMiniGameWindowViewModel>(
                _c.uiModel, this, *_c.localSettings, _c.blackout ? &*_c.blackout : nullptr, _c.storePurchases,
                _c.storeBuyer, _c.session, _c.settingsModel, _c.rewardedVideos, _c.timeModel));
        });
}

void SniperMiniGameModel::HideMiniGameWindow() {
    if (_c.uiModel != nullptr) _c.uiModel->HideWindow<UI::SniperMiniGameWindow>();
}

void SniperMiniGameModel::ShowRewardsWindowView(int score, bool upgraded) {
    _rewardsWindowScore = score;
    if (_c.uiModel == nullptr) return;
    const std::string price =
        _c.storeBuyer != nullptr ? _c.storeBuyer->GetPrice(StoreProductName::SniperMiniGameUpgrade) : std::string();
    // Score, price and upgrade state are copied into the callback, while the pending items are
    // read only when the window is created.
    _c.uiModel->ShowWindow<UI::SniperMiniGameRewardsWindow>(
        Brask::UICore::ShowInHierarchyStrategy::OnTop,
        [this, alive = LifeToken(), score, price, upgraded](UI::SniperMiniGameRewardsWindow* window) {
            if (alive.expired() || window == nullptr) return;
            window->Init(std::make_shared<UI::SniperMiniGameRewardsWindowViewModel>(this, _c.settingsModel, _pendingItems),
                         score, price, upgraded);
        });
}

void SniperMiniGameModel::HideRewardsWindow() {
    // -1 marks that no claim is waiting; 0 could not, as it is a valid final score.
    _rewardsWindowScore = -1;
    if (_c.uiModel != nullptr) _c.uiModel->HideWindow<UI::SniperMiniGameRewardsWindow>();
}

UI::IDynamicResourcesFlightDestination* SniperMiniGameModel::InventoryFlightDestination() const {
    if (_c.uiModel == nullptr) return nullptr;
    // Looked up at the claim: a pooled window may have gone since it was shown.
    if (_isMiniGameActive) {
        UI::SniperMiniGameWindow* window = _c.uiModel->GetWindow<UI::SniperMiniGameWindow>();
        return window != nullptr ? window->DynamicResourcesFlightDestination() : nullptr;
    }
    UI::IGameplayWindow* hud = _c.uiModel->GetWindow<UI::IGameplayWindow>();
    return hud != nullptr ? hud->DynamicResourceFlightDestination() : nullptr;
}

// Starts the icon flights, grants the rewards, then closes the window. The flights come first
// because granting empties the pending items they are built from. They are only for show: with no
// flight model or destination the rewards are still granted.
void SniperMiniGameModel::ClaimRewards(Engine::RectTransform* button) {
    const glm::vec3 origin =
        button != nullptr ? button->GetGameObject()->GetTransform().GetPosition() : glm::vec3(0.0f);
    if (_c.flyingResources != nullptr) {
        const ItemsSettings* items = _c.rewardContext.items;
        UI::IDynamicResourcesFlightDestination* inventory = InventoryFlightDestination();
        for (const ItemTypeAmountPair& item : _pendingItems) {
            const ItemSettings* settings = items != nullptr ? items->Get(item.Id(), true) : nullptr;
            if (settings != nullptr && settings->Category() == ItemCategory::Currency)
                _c.flyingResources->StartFlightToItemsPanel(item.Id(), item.Amount(), origin, MaxFlyingIconsPerItem);
            else if (inventory != nullptr)
                _c.flyingResources->StartFlightToDynamicInventory(item.Id(), item.Amount(), origin, *inventory,
                                                                  nullptr, false, MaxFlyingIconsPerItem);
        }
    }
    // Taken first: a second claim finds nothing to grant.
    ApplyPendingRewards();
    HideRewardsWindow();
    // If the player left the position before claiming, Deactivate has already restored the camera
    // and controls, so nothing is switched back here.
    if (_isMiniGameActive) {
        _c.sniperMode->SetScopeCameraActive(true);
        _c.sniperMode->SetControlsLocked(false);
        EnterFreePractice();
    }
}

void SniperMiniGameModel::BuyUpgrade(std::function<void()> onPurchased) {
    // In these cases the caller's action does not run at all, not even when the upgrade is already
    // owned.
    if (IsUpgradePurchased() || _c.storeBuyer == nullptr) return;
    // The store may answer after this model is gone: the callback holds only the caller's action.
    _c.storeBuyer->BuyProduct(StoreProductName::SniperMiniGameUpgrade,
                              [onPurchased = std::move(onPurchased)](bool success) {
                                  if (success && onPurchased) onPurchased();
                              });
}

}  // namespace Tundralis::Gameplay
