#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "passes/ui/IDailyMissionsWindowViewModel.h"
#include "platform/core/Event.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class DailyMissionsModel;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

class DailyMissionRowViewModel;

// The daily missions' window model: its rows follow the day's missions (made
// again when the day's list changes), their progress and claims, and the
// milestones follow the day's tokens, until disposed.
class DailyMissionsWindowViewModel final : public IDailyMissionsWindowViewModel {
public:
    DailyMissionsWindowViewModel(DailyMissionsModel& missions, Brask::UICore::UIModel* uiModel, TimeModel* timeModel);
    ~DailyMissionsWindowViewModel() override;

    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() override { return _timeLeftText; }
    Brask::Reactive::IReactiveListProperty<std::shared_ptr<IDailyMissionRowViewModel>>& Missions() override {
        return _missionRows;
    }
    Brask::Reactive::IReactiveProperty<std::string>& MilestonesText() override { return _milestonesText; }
    Brask::Reactive::IReactiveProperty<bool>& IsMilestoneClaimAvailable() override { return _isMilestoneClaimAvailable; }
    void ClaimMilestone() override;
    void Close() override;
    void Dispose() override;

private:
    // The first reached, unclaimed milestone; -1 when none.
    int NextClaimableMilestone() const;
    void Refresh();
    void RefreshTimeLeft();

    DailyMissionsModel& _missions;
    Brask::UICore::UIModel* _uiModel;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeftText;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<IDailyMissionRowViewModel>> _missionRows;
    Brask::Reactive::ReactiveProperty<std::string> _milestonesText;
    Brask::Reactive::ReactiveProperty<bool> _isMilestoneClaimAvailable;
    Engine::Subscription _missionsSubscription;
    Engine::Subscription _tickSubscription;
};

}  // namespace Tundralis::UI
