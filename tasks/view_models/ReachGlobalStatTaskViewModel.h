#pragma once

#include "platform/core/Event.h"
#include "tasks/kinds/ReachGlobalStatTask.h"
#include "tasks/kinds/ReachGlobalStatTaskSettings.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis {
class ITraderWindowsState;
}

namespace Tundralis::UI::Tasks {

// A global stat to reach: the stat over the required value on the bar; no goal focus while the base-level trader's window is open.
// The rows are rebuilt whenever the task chooses another upgrade.
class ReachGlobalStatTaskViewModel final
    : public TaskWithRequirementsViewModel<Gameplay::Tasks::ReachGlobalStatTask, Gameplay::Tasks::ReachGlobalStatTaskSettings> {
public:
    ReachGlobalStatTaskViewModel(Gameplay::Tasks::ReachGlobalStatTask& task, IModelsHolder& models);

    void Dispose() override;

protected:
    void TryShowGoal() override;
    void UpdateProgress() override;

private:
    int StatValue() const;

    ITraderWindowsState* _uiModel = nullptr;
    Engine::Subscription _requirementsRebuilt;
};

}  // namespace Tundralis::UI::Tasks
