/*
 * Shows a craft task as rows and holds back the goal action while one of three trader or crafter
 * windows is open.
 */
#include "tasks/view_models/CraftItemTaskViewModel.h"

#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/view_models/ITraderWindowsState.h"

namespace Tundralis::UI::Tasks {

CraftItemTaskViewModel::CraftItemTaskViewModel(Gameplay::Tasks::CraftItemTask& task, IModelsHolder& models)
    : TaskWithRequirementsViewModel(task, models) {
    _uiModel = Gameplay::Tasks::ModelsHolderExtensions::Find<ITraderWindowsState>(&models);
    _isProgressBarVisible.SetValue(false);
    TryUpdateProgress();
}

void CraftItemTaskViewModel::TryShowGoal() {
    // One open window is enough to stop the goal action. A missing window model counts as none
    // open.
    if (_uiModel != nullptr && (_uiModel->IsTraderWindowOpen() || _uiModel->IsBigCrafterWindowOpen() ||
                                _uiModel->IsWeaponTraderWindowOpen()))
        return;
    TaskWithRequirementsViewModel::TryShowGoal();
}

}  // namespace Tundralis::UI::Tasks
