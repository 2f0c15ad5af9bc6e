/*
 * Drives the scavenge leave button: the completed look is computed once from the active task and
 * then follows the completion event. Three sources ask for the hint: completion changes, the
 * item-source service and the camera. Each model is optional, and a missing one just leaves its
 * trigger out. A tap goes to the leave summary, and Dispose ends the listening.
 */
#include "hud/gameplay/LeaveScavengeButtonViewModel.h"

#include "hud/HolderModels.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/IScavengeLeaveSummary.h"
#include "hud/gameplay/IScavengeTaskCompletion.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "platform/core/Log.h"
#include "spine/models/IModelsHolder.h"
#include "tasks/core/Task.h"
#include "tasks/kinds/CollectItemsTask.h"
#include "tasks/requirements/IResourcesTask.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace Tundralis::UI {

LeaveScavengeButtonViewModel::LeaveScavengeButtonViewModel(IModelsHolder& models)
    : HintedButtonViewModel(models, false),
      _scavengeModel(FindHolderModel<IScavengeTaskCompletion>(models)),
      _scavengesModel(FindHolderModel<IActiveScavengeSource>(models)),
      _leaveSummary(FindHolderModel<IScavengeLeaveSummary>(models)),
      _itemSourceModel(FindHolderModel<ItemSourceModel>(models)),
      _gameplayCameraModel(FindHolderModel<Gameplay::IGameplayCameraEvents>(models)) {
    Gameplay::Tasks::Task* task = _scavengesModel != nullptr ? _scavengesModel->ActiveScavengeTask() : nullptr;
    // The cast yields null both for a missing task and for one that is not a resources task, so
    // either starts as completed; the short-circuit also keeps CheckCompletion off a null task. A
    // resources task whose check returns false starts as not completed.
    _isCompletedStateShowing.SetValue(dynamic_cast<Gameplay::Tasks::IResourcesTask*>(task) == nullptr ||
                                      task->CheckCompletion());
    if (_scavengeModel != nullptr)
        _completionChanged = Engine::Subscription(_scavengeModel->TaskCompletionStateChangedEvent(), [this](bool done) {
            // The event's value replaces the initial state in both directions, and the hint is
            // requested whether done is true or false.
            _isCompletedStateShowing.SetValue(done);
            ShowHint(false);
        });
    if (_itemSourceModel != nullptr)
        _focusingOnExit = Engine::Subscription(_itemSourceModel->FocusingOnScavengeExitStarted, [this] { ShowHint(false); });
    if (_gameplayCameraModel != nullptr)
        _focusOnTaskObject = Engine::Subscription(_gameplayCameraModel->OnCameraFocusOnTaskObject, [this](bool) {
            // The task is looked up again at each camera event, so the answer fits the task active
            // at that moment.
            if (!IsTaskUnfinishedItemCollection()) ShowHint(false);
        });
}

LeaveScavengeButtonViewModel::~LeaveScavengeButtonViewModel() { Dispose(); }

// False without an active task, for other kinds of task and for a finished collection; the camera
// may then trigger the hint.
bool LeaveScavengeButtonViewModel::IsTaskUnfinishedItemCollection() const {
    Gameplay::Tasks::Task* task = _scavengesModel != nullptr ? _scavengesModel->ActiveScavengeTask() : nullptr;
    return dynamic_cast<Gameplay::Tasks::CollectItemsTask*>(task) != nullptr && !task->CheckCompletion();
}

void LeaveScavengeButtonViewModel::HandleButtonClick() {
    HintedButtonViewModel::HandleButtonClick();
    if (_leaveSummary != nullptr) _leaveSummary->ShowScavengeLeaveWindow();
    else Engine::Log::Warning("[LeaveScavengeButtonViewModel] The scavenge leave summary cannot be opened: no scavenge is running");
}

void LeaveScavengeButtonViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    HintedButtonViewModel::Dispose();
    _completionChanged.Reset();
    _focusingOnExit.Reset();
    _focusOnTaskObject.Reset();
}

}  // namespace Tundralis::UI
