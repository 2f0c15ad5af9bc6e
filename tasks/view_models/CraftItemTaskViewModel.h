#pragma once

#include "tasks/kinds/CraftItemTask.h"
#include "tasks/kinds/CraftItemTaskSettings.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis {
class ITraderWindowsState;
}

namespace Tundralis::UI::Tasks {

// A workshop's recipe: rows only, no bar; no goal focus while a trading
// window is open over the HUD.
class CraftItemTaskViewModel final
    : public TaskWithRequirementsViewModel<Gameplay::Tasks::CraftItemTask, Gameplay::Tasks::CraftItemTaskSettings> {
public:
    CraftItemTaskViewModel(Gameplay::Tasks::CraftItemTask& task, IModelsHolder& models);

protected:
    void TryShowGoal() override;

private:
    ITraderWindowsState* _uiModel = nullptr;
};

}  // namespace Tundralis::UI::Tasks
