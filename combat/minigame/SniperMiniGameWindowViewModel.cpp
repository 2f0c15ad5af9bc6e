/*
 * Turns the sniper mini-game model's events into observable values for the window, and passes the
 * window's actions back to the model, the store and the rewarded adverts. The constructor fills in
 * starting values, starts the blackout and then subscribes; from there each model event writes one
 * or more properties. The clock's second tick refreshes only the reset text. Dispose cuts the
 * subscriptions, stops the blackout and hides its panel, and the destructor calls it too.
 * Collaborator pointers are checked for null before use.
 */
#include "combat/minigame/SniperMiniGameWindowViewModel.h"

#include <utility>

#include "combat/minigame/SniperMiniGameModel.h"
#include "combat/minigame/SniperMiniGameSettings.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "framework/TimeSpanExtensions.h"
#include "hud/strips/VisionBlockPanel.h"
#include "hud/strips/VisionBlockPanelViewModel.h"
#include "platform/tween/Tweens.h"
#include "sdk/ads/AdPlacement.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/SniperMiniGameRemoteSettings.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

SniperMiniGameWindowViewModel::SniperMiniGameWindowViewModel(
    Brask::UICore::UIModel* uiModel, Gameplay::SniperMiniGameModel* model,
    const Gameplay::SniperMiniGameSettings& settings, const SniperBlackoutTiming* blackout,
    const IStorePurchases* storePurchases, IStoreBuyer* storeBuyer, IGameplaySessionTasks* session,
    SettingsModel* settingsModel, IRewardedVideos* rewardedVideos, TimeModel* timeModel)
    : _uiModel(uiModel),
      _model(model),
      _storePurchases(storePurchases),
      _storeBuyer(storeBuyer),
      _session(session),
      _settingsModel(settingsModel),
      _rewardedVideos(rewardedVideos),
      _timeModel(timeModel) {
    // Hidden first, because StartBlackout may turn this to true on the spot and must have the last
    // word.
    _areElementsVisible.SetValue(false);
    StartBlackout(blackout);
    _showDailyChallengeContent.SetValue(false);
    RefreshFlags();
    RefreshResetText();
    _countdownText.SetValue("");
    _timeLeft.SetValue(TimerChange{0, true});
    _score.SetValue(0);
    // Set before the subscriptions below, since the mode and time handlers show this value or
    // compare with it.
    _challengeDuration = settings.ChallengeDurationSeconds();
    if (_model != nullptr) {
        _modeChanged = Engine::Subscription(_model->OnModeChanged,
                                            [this](Gameplay::SniperMiniGameMode mode) { HandleModeChanged(mode); });
        _scoreChanged = Engine::Subscription(_model->OnScoreChanged, [this](int score) { _score.SetValue(score); });
        _countdownChanged =
            Engine::Subscription(_model->OnCountdownChanged, [this](int seconds) { HandleCountdownChanged(seconds); });
        _timeLeftChanged = Engine::Subscription(_model->OnChallengeTimeLeftChanged,
                                                [this](int seconds) { HandleTimeLeftChanged(seconds); });
    }
    if (_timeModel != nullptr)
        _secondsTick = Engine::Subscription(_timeModel->SecondsTick, [this](int) { RefreshResetText(); });
}

SniperMiniGameWindowViewModel::~SniperMiniGameWindowViewModel() { Dispose(); }

// The sequence and the event handlers capture this object, so they are stopped before the panel is
// taken down. An explicit call is followed by another from the destructor; by then the panel
// reference is null, so no panel is hidden twice.
void SniperMiniGameWindowViewModel::Dispose() {
    _modeChanged.Reset();
    _scoreChanged.Reset();
    _countdownChanged.Reset();
    _timeLeftChanged.Reset();
    _secondsTick.Reset();
    _blackout.Kill();
    if (_visionBlock != nullptr) _visionBlock->Dispose();
    if (VisionBlockPanel* panel = _visionBlockPanel.Get())
        if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->HideOverlayingPanel(panel);
    _visionBlockPanel = nullptr;
}

// Shows the elements once the fade-out has covered the screen, then hides the panel when the
// fade-in is done. Delays of 0.5 and 2.0 run the blackout; 0.5 and 0.5 fail the strict comparison
// and show the elements at once.
void SniperMiniGameWindowViewModel::StartBlackout(const SniperBlackoutTiming* blackout) {
    // Without a blackout that clears after it covers, the window would never show its elements.
    if (blackout == nullptr || !(blackout->fadeOutDelay < blackout->fadeInDelay)) {
        _areElementsVisible.SetValue(true);
        return;
    }
    _visionBlock = std::make_shared<VisionBlockPanelViewModel>();
    // Without a UI model or a panel the sequence still runs, so the elements still appear.
    if (Brask::UICore::UIModel* ui = _uiModel.Get())
        if (VisionBlockPanel* panel = ui->ShowOverlayingPanel<VisionBlockPanel>()) {
            panel->Init(_visionBlock);
            _visionBlockPanel = panel;
        }
    // The callbacks run later, so they carry a copy of the timings rather than the caller's
    // pointer.
    const SniperBlackoutTiming timing = *blackout;
    _blackout = Engine::Tweens::NewSequence();
    _blackout.SetUnscaled(true)
        .InsertCallback(timing.fadeOutDelay,
                        [this, timing] {
                            _visionBlock->FadeOut(timing.fadeOutTime, timing.fadeOutEase,
                                                  [this] { _areElementsVisible.SetValue(true); });
                        })
        .InsertCallback(timing.fadeInDelay, [this, timing] {
            _visionBlock->FadeIn(timing.fadeInTime, timing.fadeInEase, [this] {
                if (VisionBlockPanel* panel = _visionBlockPanel.Get())
                    if (Brask::UICore::UIModel* live = _uiModel.Get()) live->HideOverlayingPanel(panel);
                _visionBlockPanel = nullptr;
                // A fade-out still running when the fade-in starts never completes.
                _areElementsVisible.SetValue(true);
            });
        });
}

void SniperMiniGameWindowViewModel::RefreshFlags() {
    _isDailyAvailable.SetValue(_model != nullptr && _model->IsDailyAvailable());
    _isTryAgainAvailable.SetValue(_model != nullptr && _model->IsTryAgainAvailable());
    _isTryAgainExhausted.SetValue(_model != nullptr && _model->AreAdRetriesExhausted());
}

void SniperMiniGameWindowViewModel::RefreshResetText() {
    if (_timeModel == nullptr) return;
    _resetTimeText.SetValue("Resets in: " + Brask::TimeSpanExtensions::ToTimeString(_timeModel->GetTimeUntilReset(0)));
}

// Entering the challenge fills the timer before its content appears, and turns the three flags off
// without asking the model. Any other mode asks the model again through RefreshFlags.
void SniperMiniGameWindowViewModel::HandleModeChanged(Gameplay::SniperMiniGameMode mode) {
    if (mode == Gameplay::SniperMiniGameMode::DailyChallenge) {
        _timeLeft.SetValue(TimerChange{_challengeDuration, true});
        _showDailyChallengeContent.SetValue(true);
        _isDailyAvailable.SetValue(false);
        _isTryAgainAvailable.SetValue(false);
        _isTryAgainExhausted.SetValue(false);
        return;
    }
    _showDailyChallengeContent.SetValue(false);
    RefreshFlags();
}

// The values 3, 2 and 1 become their digits; 0 or less clears the text.
void SniperMiniGameWindowViewModel::HandleCountdownChanged(int seconds) {
    _countdownText.SetValue(seconds < 1 ? std::string() : std::to_string(seconds));
}

// With a duration of 30, a value of 30 jumps the bar to full and 29 is animated. A value of 0
// jumps it to empty and hides the challenge content without waiting for a mode change.
void SniperMiniGameWindowViewModel::HandleTimeLeftChanged(int seconds) {
    if (seconds > 0) {
        _timeLeft.SetValue(TimerChange{seconds, seconds == _challengeDuration});
        return;
    }
    _timeLeft.SetValue(TimerChange{0, true});
    _showDailyChallengeContent.SetValue(false);
}

void SniperMiniGameWindowViewModel::StartDailyChallenge() {
    if (_model == nullptr) return;
    _model->MarkDailyUsed();
    _model->EnterDailyChallenge();
}

void SniperMiniGameWindowViewModel::TryAgainDailyChallenge() {
    if (_model == nullptr || _rewardedVideos == nullptr) return;
    const std::string& placement = NameOf(AdPlacement::rew_PlayAgain_SniperMiniGame);
    if (!_rewardedVideos->IsRewardedVideoAvailable(placement)) return;
    // The advert may answer after the window, or the state with the model, is gone.
    Gameplay::SniperMiniGameModel* model = _model;
    // The callback holds the model and its life token but not this view model, so it does not
    // depend on the window still being open. The token is tested before the model is touched, and
    // an advert reported as not watched uses up nothing.
    _rewardedVideos->ShowRewardedVideo(placement, [model, alive = model->LifeToken()](bool watched) {
        if (!watched || alive.expired()) return;
        model->MarkTryAgainUsed();
        model->EnterDailyChallenge();
    });
}

bool SniperMiniGameWindowViewModel::IsUpgradePurchased() const {
    return _storePurchases != nullptr &&
           _storePurchases->WasNonConsumablePurchased(StoreProductName::SniperMiniGameUpgrade);
}

void SniperMiniGameWindowViewModel::HandleReviewUpgradePurchased(std::function<void()> upgradePurchased) {
    // Without a model the callback is dropped and not called.
    if (_model != nullptr) _model->BuyUpgrade(std::move(upgradePurchased));
}

bool SniperMiniGameWindowViewModel::IsReviewContentVisible() const {
    if (_session == nullptr || _settingsModel == nullptr) return false;
    const Gameplay::Tasks::Task* task = _session->CurrentTask();
    if (task == nullptr) return false;
    // The task number must reach the remote threshold: with 40, task 40 shows the content and task
    // 39 does not. When the remote settings are missing the threshold is 999.
    const int threshold = _settingsModel->HasRemote() && _settingsModel->Remote().SniperMiniGame() != nullptr
                              ? _settingsModel->Remote().SniperMiniGame()->TaskToSniperMingameReview()
                              : 999;
    return _settingsModel->GetAbsoluteTaskNumber(&task->Settings()) >= threshold;
}

std::string SniperMiniGameWindowViewModel::UpgradeButtonPriceLabel() const {
    return _storeBuyer != nullptr ? _storeBuyer->GetPrice(StoreProductName::SniperMiniGameUpgrade) : std::string();
}

}  // namespace Tundralis::UI
