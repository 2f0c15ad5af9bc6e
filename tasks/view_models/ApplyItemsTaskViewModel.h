#pragma once

#include "tasks/kinds/ApplyItemsTask.h"
#include "tasks/kinds/ApplyItemsTaskSettings.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis::UI::Tasks {

// Items to put into an object: rows only, no bar.
class ApplyItemsTaskViewModel final
    : public TaskWithRequirementsViewModel<Gameplay::Tasks::ApplyItemsTask, Gameplay::Tasks::ApplyItemsTaskSettings> {
public:
    ApplyItemsTaskViewModel(Gameplay::Tasks::ApplyItemsTask& task, IModelsHolder& models) : TaskWithRequirementsViewModel(task, models) {
        _isProgressBarVisible.SetValue(false);
        TryUpdateProgress();
    }
};

}  // namespace Tundralis::UI::Tasks
