/*
 * Couples the expedition stage task and its settings to the simple task view model, leaving
 * progress and goal handling to that base.
 */
#pragma once

#include "tasks/expedition_tasks/CompleteExpeditionStageTask.h"
#include "tasks/expedition_tasks/CompleteExpeditionStageTaskSettings.h"
#include "tasks/view_models/SimpleTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Complete an expedition segment: 0/1 until done.
class CompleteExpeditionTaskViewModel final : public SimpleTaskViewModel<Gameplay::Tasks::CompleteExpeditionStageTask, Gameplay::Tasks::CompleteExpeditionStageTaskSettings> {
public:
    CompleteExpeditionTaskViewModel(Gameplay::Tasks::CompleteExpeditionStageTask& task, IModelsHolder& models) : SimpleTaskViewModel(task, models) {
        // Makes the first progress request at the end of construction, when the base is complete.
        TryUpdateProgress();
    }
};

}  // namespace Tundralis::UI::Tasks
