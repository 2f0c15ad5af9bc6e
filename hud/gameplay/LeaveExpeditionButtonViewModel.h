#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "hud/buttons/HintedButtonViewModel.h"
#include "hud/gameplay/ILeaveToBaseButtonViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IModelsHolder;
namespace Gameplay::Expeditions {
class IExpeditionActivity;
class IExpeditionLeaveGoal;
class IExpeditionLeaveGoals;
class IExpeditionsController;
}  // namespace Gameplay::Expeditions
}  // namespace Tundralis

namespace Tundralis::UI {

// The HUD's leave button during an expedition: once the last chunk's leave
// goal starts it shows the completed look, and when the goal's target has
// been shown it hints; a tap asks the controller to leave while an
// expedition runs.
class LeaveExpeditionButtonViewModel final : public HintedButtonViewModel, public ILeaveToBaseButtonViewModel {
public:
    explicit LeaveExpeditionButtonViewModel(IModelsHolder& models);
    ~LeaveExpeditionButtonViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateShowing() override { return _isCompletedStateShowing; }
    void HandleButtonClick() override;
    // Stops listening; a second call does nothing.
    void Dispose() override;

private:
    void OnLeaveGoalLoaded(Gameplay::Expeditions::IExpeditionLeaveGoal& goal);

    Gameplay::Expeditions::IExpeditionsController* _expeditionsControllerModel = nullptr;
    Gameplay::Expeditions::IExpeditionActivity* _expeditionActivity = nullptr;
    Gameplay::Expeditions::IExpeditionLeaveGoals* _expeditionChunkGoalModel = nullptr;
    Gameplay::Expeditions::IExpeditionLeaveGoal* _leaveChunkGoal = nullptr;
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateShowing{false};
    Engine::Subscription _leaveGoalLoaded;
    Engine::Subscription _goalStarted;
    Engine::Subscription _targetShown;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
