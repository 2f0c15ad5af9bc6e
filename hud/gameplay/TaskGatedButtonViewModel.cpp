/*
 * Decides whether a task-gated HUD button is visible and publishes the answer through one reactive
 * flag. Start evaluates once and then subscribes, so later task changes run the same evaluation
 * until Dispose drops the subscription.
 */
#include "hud/gameplay/TaskGatedButtonViewModel.h"

#include <string_view>
#include <utility>

#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::UI {

TaskGatedButtonViewModel::TaskGatedButtonViewModel(IGameplaySessionTasks* session, const SettingsModel* settings,
                                                   std::function<int()> taskToShow)
    : _gameplaySessionModel(session), _settingsModel(settings), _taskToShow(std::move(taskToShow)) {}

// In a destructor the call binds to this class's own Dispose, even if a derived class overrides
// it.
TaskGatedButtonViewModel::~TaskGatedButtonViewModel() { Dispose(); }

void TaskGatedButtonViewModel::Start() {
    UpdateVisibility();
    if (_gameplaySessionModel != nullptr)
        _currentTaskChanged = Engine::Subscription(_gameplaySessionModel->CurrentTaskChangedEvent(),
                                                   [this](Gameplay::Tasks::Task*, Gameplay::Tasks::Task*) { UpdateVisibility(); });
}

void TaskGatedButtonViewModel::UpdateVisibility() {
    const Gameplay::Tasks::Task* current =
        _gameplaySessionModel != nullptr ? _gameplaySessionModel->CurrentTask() : nullptr;
    // An empty function hides the button too; calling it below would throw std::bad_function_call.
    bool visible = current != nullptr && _settingsModel != nullptr && _taskToShow;
    // The threshold is asked for anew at each evaluation. With a threshold of 5, task 5 shows the
    // button and task 4 hides it.
    if (visible)
        visible = _settingsModel->GetAbsoluteTaskNumber(std::string_view(current->Settings().Guid())) >= _taskToShow();
    _isVisible.SetValue(visible && ExtraRule());
}

void TaskGatedButtonViewModel::Dispose() { _currentTaskChanged.Reset(); }

}  // namespace Tundralis::UI
