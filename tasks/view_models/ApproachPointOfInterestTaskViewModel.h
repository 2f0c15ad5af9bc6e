/*
 * Ties the point-of-interest task and its settings to the simple task view model, which supplies
 * all behaviour except the constructor's progress request.
 */
#pragma once

#include "tasks/kinds/ApproachPointOfInterestTask.h"
#include "tasks/kinds/ApproachPointOfInterestTaskSettings.h"
#include "tasks/view_models/SimpleTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Approach a point of interest: 0/1 until visited.
class ApproachPointOfInterestTaskViewModel final : public SimpleTaskViewModel<Gameplay::Tasks::ApproachPointOfInterestTask, Gameplay::Tasks::ApproachPointOfInterestTaskSettings> {
public:
    ApproachPointOfInterestTaskViewModel(Gameplay::Tasks::ApproachPointOfInterestTask& task, IModelsHolder& models) : SimpleTaskViewModel(task, models) {
        // Requested once the base is built, without waiting for a task event.
        TryUpdateProgress();
    }
};

}  // namespace Tundralis::UI::Tasks
