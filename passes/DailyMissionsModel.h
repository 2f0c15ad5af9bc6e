#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "composition/session/IGameplaySessionRegistrant.h"
#include "framework/IDisposable.h"
#include "hud/gameplay/IDailyMissionsViewModelSource.h"
#include "items/rewards/Reward.h"
#include "passes/DailyMission.h"
#include "passes/DailyMissionsModelData.h"
#include "passes/PassRewardsGrant.h"
#include "passes/PassStoryGate.h"
#include "platform/core/Event.h"
#include "sdk/analytics/IDailyMissionsEvents.h"
#include "sdk/statistics/ICraftCountingFilter.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class DailyMissionsLocalSettings;
class DailyMissionsSettings;
struct DailyMissionStepSettings;
class GlobalProgressModel;
class IDailyStatistics;
class IGameplaySessionTasks;
class IResourcesPool;
class InventoryModel;
class ScenesModel;
class StatisticsModel;
class TimeModel;

// The daily missions: from the story's gate task on, each day gets the
// missions of the current story scene (one chain of steps per kind), whose
// progress is the day's statistics; a reached step is claimed for its
// rewards and the chain moves to its next step. The milestones pay out over
// the day's progress tokens. At the daily reset the missions are made again,
// the milestones open again and the tokens of the day are taken away.
class DailyMissionsModel final : public ModelBase,
                                 public IDailyMissionsEvents,
                                 public ICraftCountingFilter,
                                 public IGameplaySessionRegistrant,
                                 public UI::IDailyMissionsViewModelSource,
                                 public Brask::IDisposable {
public:
    static constexpr const char* MissionSource = "DailyMissionReward";
    static constexpr const char* MilestoneSource = "DailyMissionMilestoneReward";
    static constexpr const char* ResetSource = "DailyMissionsReset";

    struct Collaborators {
        InventoryModel* inventory = nullptr;
        TimeModel* time = nullptr;
        StatisticsModel* statistics = nullptr;
        ScenesModel* scenes = nullptr;
        // The story scene the missions are made for (else the scenes model's current scene).
        GlobalProgressModel* progress = nullptr;
        const DailyMissionsSettings* settings = nullptr;
        const DailyMissionsLocalSettings* local = nullptr;
        // The story task from which missions are made (read at each check).
        std::function<const std::string&()> gateTask;
        Reward::Context rewardContext;
        std::shared_ptr<const IResourcesPool> resourcesPool;
    };

    explicit DailyMissionsModel(Collaborators collaborators);
    ~DailyMissionsModel() override;

    // A mission's reward was claimed: mission name ("<type>_<requirement>"), type and the tokens it gave.
    Engine::Event<const std::string&, const std::string&, int> MissionClaimedEvent;
    Engine::Event<const std::string&, const std::string&, int>& MissionClaimed() override {
        return MissionClaimedEvent;
    }
    // The missions, their progress or the milestones changed.
    Engine::Event<> MissionsChanged;

    const std::vector<DailyMission>& Missions() const { return _data.Missions(); }
    // Null for a kind the day has no mission of.
    const DailyMission* GetMission(DailyMissionType type) const;
    // The step the mission stands at; null once finished.
    const DailyMissionStepSettings* CurrentStep(DailyMissionType type) const;
    // The day's count of what the kind asks.
    int GetProgress(DailyMissionType type) const;
    bool CanClaimMission(DailyMissionType type) const;
    // Grants the step's rewards and moves the chain on; false (nothing granted) when not reached.
    bool TryClaimMission(DailyMissionType type);

    int MilestoneProgress() const;
    bool IsMilestoneClaimed(int index) const;
    bool CanClaimMilestone(int index) const;
    bool TryClaimMilestone(int index);

    // A mission or a milestone waits to be claimed.
    bool HasClaimable() const;
    // When the day's missions are made again (UTC Unix seconds); 0 before the first ones.
    std::int64_t NextResetTime() const { return _data.NextDailyMissionResetTime(); }
    const DailyMissionsSettings* Settings() const { return _c.settings; }

    // Shows the missions' window (none set: nothing opens).
    void ShowWindow();
    void SetWindowOpener(std::function<void()> showWindow) { _showWindow = std::move(showWindow); }
    // Shows a claimed milestone's rewards (called with them while they exist); none: nothing shown.
    using RewardsPresenter = PassRewardsGrant::Presenter;
    void SetMilestoneRewardsPresenter(RewardsPresenter presenter) { _milestoneRewardsPresenter = std::move(presenter); }
    std::shared_ptr<UI::IDailyMissionsViewModel> CreateDailyMissionsViewModel(IModelsHolder& models) override;

    const std::vector<CrafterId>& CraftersToIgnoreForCountingCrafts() const override;

    void RegisterGameplaySessionModel(GameplaySessionModel* session) override;
    void UnregisterGameplaySessionModel(GameplaySessionModel* session) override;
    void RegisterSessionTasks(IGameplaySessionTasks* session);
    void UnregisterSessionTasks(IGameplaySessionTasks* session);

    ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override;

protected:
    void OnDataLoaded() override;

private:
    void TryMakeFirstMissions();
    void MakeMissions();
    Scene StoryScene() const;
    // Applies the rewards; the presenter, when given, sees them once something was granted.
    std::vector<ItemTypeAmountPair> Grant(const std::vector<int>& rewardIds, const std::string& source,
                                          const RewardsPresenter* presenter = nullptr);

    Collaborators _c;
    DailyMissionsModelData _data;
    std::function<void()> _showWindow;
    RewardsPresenter _milestoneRewardsPresenter;
    PassStoryGate _storyGate;
    Engine::Subscription _resetSubscription;
    Engine::Subscription _statisticsSubscription;
    bool _isDataLoaded = false;
    bool _isDisposed = false;
};

}  // namespace Tundralis
