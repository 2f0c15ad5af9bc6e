/*
 * Shows the requirement rows of a progressable's upgrade task and turns the progress bar off once,
 * at construction.
 */
#pragma once

#include "tasks/kinds/UpgradeProgressableTask.h"
#include "tasks/kinds/UpgradeProgressableTaskSettings.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis::UI::Tasks {

// A progressable's upgrades: rows only, no bar.
class UpgradeProgressableTaskViewModel final
    : public TaskWithRequirementsViewModel<Gameplay::Tasks::UpgradeProgressableTask, Gameplay::Tasks::UpgradeProgressableTaskSettings> {
public:
    UpgradeProgressableTaskViewModel(Gameplay::Tasks::UpgradeProgressableTask& task, IModelsHolder& models) : TaskWithRequirementsViewModel(task, models) {
        // Hidden before the first update, so the bar is already off when that update runs.
        _isProgressBarVisible.SetValue(false);
        TryUpdateProgress();
    }
};

}  // namespace Tundralis::UI::Tasks
