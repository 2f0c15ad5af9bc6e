/*
 * Drives the leave button of an expedition from the state's models, some of which may be absent.
 * The constructor waits for the last chunk's leave goal; once that is loaded, the goal's own
 * events switch the completed look and ask for the hint. A tap goes to the expeditions controller,
 * and Dispose drops both levels of subscription.
 */
#include "hud/gameplay/LeaveExpeditionButtonViewModel.h"

#include "crafting/views/IExpeditionActivity.h"
#include "hud/HolderModels.h"
#include "hud/IExpeditionsController.h"
#include "hud/gameplay/IExpeditionLeaveGoals.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis::UI {

LeaveExpeditionButtonViewModel::LeaveExpeditionButtonViewModel(IModelsHolder& models)
    : HintedButtonViewModel(models, false),
      _expeditionsControllerModel(FindHolderModel<Gameplay::Expeditions::IExpeditionsController>(models)),
      _expeditionActivity(FindHolderModel<Gameplay::Expeditions::IExpeditionActivity>(models)),
      _expeditionChunkGoalModel(FindHolderModel<Gameplay::Expeditions::IExpeditionLeaveGoals>(models)) {
    if (_expeditionChunkGoalModel != nullptr)
        _leaveGoalLoaded = Engine::Subscription(_expeditionChunkGoalModel->LastChunkLeaveGoalLoaded(),
                                                [this](Gameplay::Expeditions::IExpeditionLeaveGoal& goal) { OnLeaveGoalLoaded(goal); });
}

LeaveExpeditionButtonViewModel::~LeaveExpeditionButtonViewModel() { Dispose(); }

// Second stage of listening: the goal's events can be subscribed to only when the goal exists. The
// completed look is only ever switched on here; nothing in this class switches it back.
void LeaveExpeditionButtonViewModel::OnLeaveGoalLoaded(Gameplay::Expeditions::IExpeditionLeaveGoal& goal) {
    _leaveChunkGoal = &goal;
    _goalStarted = Engine::Subscription(goal.StartedEvent(),
                                        [this](const SerializableGuid&) { _isCompletedStateShowing.SetValue(true); });
    _targetShown = Engine::Subscription(goal.TargetShownEvent(), [this] { ShowHint(false); });
}

void LeaveExpeditionButtonViewModel::HandleButtonClick() {
    HintedButtonViewModel::HandleButtonClick();
    // The base handles the tap first in either case; the exit request needs both an active
    // expedition and a controller.
    if (_expeditionActivity != nullptr && _expeditionActivity->IsExpeditionActive() && _expeditionsControllerModel != nullptr)
        _expeditionsControllerModel->TryExitExpedition(nullptr);
}

void LeaveExpeditionButtonViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    HintedButtonViewModel::Dispose();
    _leaveGoalLoaded.Reset();
    // The goal subscriptions exist only after OnLeaveGoalLoaded has stored a goal.
    if (_leaveChunkGoal != nullptr) {
        _goalStarted.Reset();
        _targetShown.Reset();
        _leaveChunkGoal = nullptr;
    }
}

}  // namespace Tundralis::UI
