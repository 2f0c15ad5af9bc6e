/*
 * Holds the observable state of the sniper mini-game window and the blackout that covers it while
 * it builds up. Callers read the state through pointers to the property members and act through
 * the overridden methods; private handlers, fed by the subscriptions, do the writing. Dispose ends
 * the subscriptions and the blackout but does not reset the properties.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "combat/minigame/ISniperMiniGameWindowViewModel.h"
#include "combat/minigame/SniperMiniGameMode.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class IGameplaySessionTasks;
class IRewardedVideos;
class IStoreBuyer;
class IStorePurchases;
class SettingsModel;
class TimeModel;
namespace Gameplay {
class SniperMiniGameModel;
class SniperMiniGameSettings;
}  // namespace Gameplay
}  // namespace Tundralis

namespace Tundralis::UI {

class VisionBlockPanel;
class VisionBlockPanelViewModel;

// The blackout while the window builds up: the sniper mode's fade timings.
struct SniperBlackoutTiming {
    // Both delays count from the start of the sequence, so the fade-in does not wait for the
    // fade-out. With a delay of 0.2 and a time of 0.5 the cover is complete at 0.7; a fadeInDelay
    // of 0.4 would cut it short.
    float fadeOutDelay = 0.0f;
    float fadeOutTime = 0.0f;
    Engine::Ease fadeOutEase = Engine::Ease::Linear;
    // Must be greater than fadeOutDelay, or the blackout is skipped.
    float fadeInDelay = 0.0f;
    float fadeInTime = 0.0f;
    Engine::Ease fadeInEase = Engine::Ease::Linear;
};

class SniperMiniGameWindowViewModel final : public ISniperMiniGameWindowViewModel, public Brask::IDisposable {
public:
    // A missing timing (no sniper settings) or one whose fade-in does not come
    // after its fade-out shows the elements at once.
    SniperMiniGameWindowViewModel(Brask::UICore::UIModel* uiModel, Gameplay::SniperMiniGameModel* model,
                                  const Gameplay::SniperMiniGameSettings& settings,
                                  const SniperBlackoutTiming* blackout, const IStorePurchases* storePurchases,
                                  IStoreBuyer* storeBuyer, IGameplaySessionTasks* session, SettingsModel* settingsModel,
                                  IRewardedVideos* rewardedVideos, TimeModel* timeModel);
    ~SniperMiniGameWindowViewModel() override;

    // These getters hand out addresses of members, so the pointers are valid only as long as this
    // object lives.
    Brask::Reactive::IReactiveProperty<bool>* AreElementsVisible() override { return &_areElementsVisible; }
    Brask::Reactive::IReactiveProperty<bool>* ShowDailyChallengeContent() override { return &_showDailyChallengeContent; }
    Brask::Reactive::IReactiveProperty<bool>* IsDailyAvailable() override { return &_isDailyAvailable; }
    Brask::Reactive::IReactiveProperty<bool>* IsTryAgainAvailable() override { return &_isTryAgainAvailable; }
    Brask::Reactive::IReactiveProperty<bool>* IsTryAgainExhausted() override { return &_isTryAgainExhausted; }
    Brask::Reactive::IReactiveProperty<std::string>* ResetTimeText() override { return &_resetTimeText; }
    Brask::Reactive::IReactiveProperty<std::string>* CountdownText() override { return &_countdownText; }
    Brask::Reactive::IReactiveProperty<TimerChange>* TimeLeft() override { return &_timeLeft; }
    Brask::Reactive::IReactiveProperty<int>* Score() override { return &_score; }
    int ChallengeDuration() const override { return _challengeDuration; }
    void StartDailyChallenge() override;
    void TryAgainDailyChallenge() override;
    bool IsUpgradePurchased() const override;
    void HandleReviewUpgradePurchased(std::function<void()> upgradePurchased) override;
    bool IsReviewContentVisible() const override;
    std::string UpgradeButtonPriceLabel() const override;
    void Dispose() override;
    // The blackout's opacity source; null when the window shows without one.
    const VisionBlockPanelViewModel* VisionBlock() const { return _visionBlock.get(); }

private:
    void StartBlackout(const SniperBlackoutTiming* blackout);
    void RefreshFlags();
    void RefreshResetText();
    void HandleModeChanged(Gameplay::SniperMiniGameMode mode);
    void HandleCountdownChanged(int seconds);
    void HandleTimeLeftChanged(int seconds);

    // Looked up again through Get() at each use, including inside the blackout callbacks, because
    // it may have gone by then.
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    // Raw pointers that this class does not delete; each may be null and is tested before use.
    Gameplay::SniperMiniGameModel* _model;
    const IStorePurchases* _storePurchases;
    IStoreBuyer* _storeBuyer;
    IGameplaySessionTasks* _session;
    SettingsModel* _settingsModel;
    IRewardedVideos* _rewardedVideos;
    TimeModel* _timeModel;
    // Full length of a challenge in seconds. HandleTimeLeftChanged compares against it to tell a
    // fresh start from a running timer.
    int _challengeDuration = 0;

    Brask::Reactive::ReactiveProperty<bool> _areElementsVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _showDailyChallengeContent{false};
    Brask::Reactive::ReactiveProperty<bool> _isDailyAvailable{false};
    Brask::Reactive::ReactiveProperty<bool> _isTryAgainAvailable{false};
    Brask::Reactive::ReactiveProperty<bool> _isTryAgainExhausted{false};
    Brask::Reactive::ReactiveProperty<std::string> _resetTimeText;
    Brask::Reactive::ReactiveProperty<std::string> _countdownText;
    Brask::Reactive::ReactiveProperty<TimerChange> _timeLeft;
    Brask::Reactive::ReactiveProperty<int> _score{0};

    // Kept after the fade-in has finished, so VisionBlock() still returns it then; Dispose also
    // leaves the pointer set.
    std::shared_ptr<VisionBlockPanelViewModel> _visionBlock;
    // Null before a panel is shown, and again once the fade-in ends or Dispose runs.
    Engine::Ref<VisionBlockPanel> _visionBlockPanel;
    // Its callbacks capture this object, so it must be killed before the object goes away.
    Engine::Sequence _blackout;
    // These handlers capture this object too; Dispose resets all five.
    Engine::Subscription _modeChanged;
    Engine::Subscription _scoreChanged;
    Engine::Subscription _countdownChanged;
    Engine::Subscription _timeLeftChanged;
    Engine::Subscription _secondsTick;
};

}  // namespace Tundralis::UI
