/*
 * Shows a stage start task with its requirements, taking the rows from the base class and choosing
 * only how progress is counted.
 */
#pragma once

#include "tasks/expedition_tasks/StartExpeditionStageTask.h"
#include "tasks/view_models/ExpeditionWithRequirementsTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Start an expedition segment: the bar counts the met requirements.
class StartExpeditionStageTaskViewModel final
    : public ExpeditionWithRequirementsTaskViewModel<Gameplay::Tasks::StartExpeditionStageTask,
                                                     Gameplay::Tasks::StartExpeditionTaskSettings> {
public:
    StartExpeditionStageTaskViewModel(Gameplay::Tasks::StartExpeditionStageTask& task, IModelsHolder& models)
        : ExpeditionWithRequirementsTaskViewModel(task, models) {
        // Called here and not in a base constructor, where the virtual call would not yet reach
        // the override below.
        TryUpdateProgress();
    }

protected:
    void UpdateProgress() override { UpdateRequirementCountProgress(); }
};

}  // namespace Tundralis::UI::Tasks
