#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/minigame/DailyDummyCloseReason.h"
#include "combat/minigame/SniperMiniGameMode.h"
#include "combat/minigame/SniperMiniGameModelData.h"
#include "combat/minigame/SniperMiniGameWindowViewModel.h"
#include "framework/IDisposable.h"
#include "items/ItemTypeAmountPair.h"
#include "items/rewards/Reward.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "spine/models/IOnBeforeApplicationQuitListener.h"
#include "spine/models/ModelBase.h"
#include "spine/time/DateTime.h"

namespace Brask::UICore {
class UIModel;
}
namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Tundralis {
class IGameplaySessionTasks;
class IResourcesPool;
class IRewardedVideos;
class ISniperModeControls;
class ISniperModeEvents;
class IStoreBuyer;
class IStorePurchases;
class RewardsFactory;
class SettingsModel;
class TimeModel;
namespace UI {
class FlyingResourcesFacadeModel;
class IDynamicResourcesFlightDestination;
}  // namespace UI
}  // namespace Tundralis

namespace Tundralis::Gameplay {

class DailyChallengeDummy;
class ShootingRangePosition;
class SniperMiniGameRewardsSettings;
class SniperMiniGameSettings;

// The shooting range's game on top of sniper mode: free practice, or the
// daily challenge (a countdown, then dummies for a fixed time; hits score,
// survivors cost) whose final score buys a reward tier. One free challenge a
// day plus advert retries; the counters reset at the daily reset. Rewards
// left on the rewards window are granted when the game quits or the model goes.
class SniperMiniGameModel final : public ModelBase, public Brask::IDisposable, public IOnBeforeApplicationQuitListener {
public:
    static constexpr const char* PositiveDeltaColor = "A6D950";
    static constexpr const char* NegativeDeltaColor = "FF7779";
    static constexpr glm::vec3 ScoreTextPanelOffset{0.0f, 0.3f, 0.0f};
    static constexpr const char* RewardSource = "SniperMiniGameReward";
    static constexpr int MaxFlyingIconsPerItem = 10;

    // The sniper mode and the settings are required; the rest may be missing
    // (no window, no store, no flights: those steps are skipped).
    struct Collaborators {
        ISniperModeControls* sniperMode = nullptr;
        ISniperModeEvents* sniperEvents = nullptr;
        TimeModel* timeModel = nullptr;
        const SniperMiniGameSettings* localSettings = nullptr;
        const SniperMiniGameRewardsSettings* rewardsSettings = nullptr;
        Reward::Context rewardContext;
        Brask::UICore::UIModel* uiModel = nullptr;
        SettingsModel* settingsModel = nullptr;
        const IStorePurchases* storePurchases = nullptr;
        IStoreBuyer* storeBuyer = nullptr;
        UI::FlyingResourcesFacadeModel* flyingResources = nullptr;
        IGameplaySessionTasks* session = nullptr;
        IRewardedVideos* rewardedVideos = nullptr;
        // Projects the score texts.
        Engine::Camera* mainCamera = nullptr;
        // The sniper mode's blackout timings for the window; none shows it at once.
        std::optional<UI::SniperBlackoutTiming> blackout;
        // The resources random rewards may give; kept by the model for its rewards.
        std::shared_ptr<const IResourcesPool> resourcesPool;
    };

    explicit SniperMiniGameModel(Collaborators collaborators);
    ~SniperMiniGameModel() override;

    Engine::Event<SniperMiniGameMode> OnModeChanged;
    // n ... 1, then 0.
    Engine::Event<int> OnCountdownChanged;
    Engine::Event<int> OnChallengeTimeLeftChanged;
    Engine::Event<int> OnScoreChanged;

    ModelDataBase& SaveableData() override { return _data; }
    void OnDataLoaded() override;
    // Grants the rewards still waiting on the window first: today's run is already saved as used.
    void Dispose() override;
    // Before the quit's save, so the granted rewards are in it.
    void OnBeforeApplicationQuit() override;

    bool IsDailyAvailable() const;
    bool IsTryAgainAvailable() const;
    bool AreAdRetriesExhausted() const;
    void MarkDailyUsed();
    void MarkTryAgainUsed();
    void EnterDailyChallenge();
    // The icons fly from the button's place; the rewards are granted.
    void ClaimRewards(Engine::RectTransform* button);
    void BuyUpgrade(std::function<void()> onPurchased);
    bool IsUpgradePurchased() const;
    float GetDailyProgress(int secondsLeft) const;
    void AddScore(int delta);

    bool IsMiniGameActive() const { return _isMiniGameActive; }
    bool IsDailyRunning() const { return _isDailyRunning; }
    SniperMiniGameMode CurrentMode() const { return _currentMode; }
    int Score() const { return _score; }
    ShootingRangePosition* ActiveShootingRange() const { return _activeShootingRange.Get(); }
    const SniperMiniGameModelData& Data() const { return _data; }
    const SniperMiniGameSettings& LocalSettings() const { return *_c.localSettings; }
    const Collaborators& Models() const { return _c; }
    // The items the rewards window shows (all items of the pending rewards, in order).
    const std::vector<ItemTypeAmountPair>& PendingItems() const { return _pendingItems; }
    // Expires when the model goes: callbacks that may come later hold it.
    std::weak_ptr<const void> LifeToken() const { return _life; }
    // The score the rewards window waits to be claimed for, or -1.
    int RewardsWindowScore() const { return _rewardsWindowScore; }

private:
    void HandleSniperModeActiveChanged(bool active);
    void TryResetDailyLimit();
    void Activate();
    void Deactivate();
    void ResetScoreAndTimers();
    void EnterFreePractice();
    void BeginChallenge();
    void FinishDailyChallenge();
    void HandleSecondsTick();
    void HandleDummyHit(DailyChallengeDummy* dummy, bool isHeadshot, const glm::vec3& hitPoint);
    void HandleDummyCloseRequested(DailyChallengeDummy* dummy, DailyDummyCloseReason reason);
    void ShowScoreText(const std::string& text, const glm::vec3& worldPoint);
    void ShowMiniGameWindow();
    void HideMiniGameWindow();
    void ShowRewardsWindow(int score);
    void ShowRewardsWindowView(int score, bool upgraded);
    void HideRewardsWindow();
    // Applies every pending reward with the reward source and forgets them.
    void ApplyPendingRewards();
    // Where claimed items that are no currency slide in: the mini-game
    // window's inventory while the mini-game runs, else the HUD's; null when
    // neither window is up.
    UI::IDynamicResourcesFlightDestination* InventoryFlightDestination() const;
    int SecondsLeft() const;
    DateTime NowUtc() const;

    Collaborators _c;
    std::shared_ptr<const void> _life = std::make_shared<int>(0);
    SniperMiniGameModelData _data;
    std::unique_ptr<RewardsFactory> _rewardsFactory;
    std::vector<std::unique_ptr<Reward>> _pendingRewards;
    std::vector<ItemTypeAmountPair> _pendingItems;
    bool _isMiniGameActive = false;
    Engine::Ref<ShootingRangePosition> _activeShootingRange;
    SniperMiniGameMode _currentMode = SniperMiniGameMode::FreePractice;
    bool _isDailyRunning = false;
    Engine::Sequence _countdownSequence;
    DateTime _challengeEndTimeUtc{};
    int _challengeDuration = 0;
    int _score = 0;
    int _rewardsWindowScore = -1;
    Engine::Subscription _sniperModeChanged;
    Engine::Subscription _dailyResetTimeHasSet;
    Engine::Subscription _secondsTick;
    Engine::Subscription _rangeHit;
    Engine::Subscription _rangeCloseRequested;
};

}  // namespace Tundralis::Gameplay
