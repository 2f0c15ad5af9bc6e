#pragma once

#include "platform/core/Event.h"
#include "tasks/kinds/ReachCombatStatTask.h"
#include "tasks/kinds/ReachCombatStatTaskSettings.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis {
class ITraderWindowsState;
}

namespace Tundralis::UI::Tasks {

// A combat stat to reach: the stat over the required value on the bar; no goal focus while the weapon trader's window is open.
// The rows are rebuilt whenever the task chooses another upgrade.
class ReachCombatStatTaskViewModel final
    : public TaskWithRequirementsViewModel<Gameplay::Tasks::ReachCombatStatTask, Gameplay::Tasks::ReachCombatStatTaskSettings> {
public:
    ReachCombatStatTaskViewModel(Gameplay::Tasks::ReachCombatStatTask& task, IModelsHolder& models);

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
