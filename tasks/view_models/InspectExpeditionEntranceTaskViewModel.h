/*
 * Gives the entrance inspection task its panel view model by binding the task and settings types
 * to SimpleTaskViewModel, adding only a progress update at construction.
 */
#pragma once

#include "tasks/expedition_tasks/InspectExpeditionEntranceTask.h"
#include "tasks/expedition_tasks/InspectExpeditionEntranceTaskSettings.h"
#include "tasks/view_models/SimpleTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Inspect the expedition entrance: 0/1 until inspected.
class InspectExpeditionEntranceTaskViewModel final : public SimpleTaskViewModel<Gameplay::Tasks::InspectExpeditionEntranceTask, Gameplay::Tasks::InspectExpeditionEntranceTaskSettings> {
public:
    InspectExpeditionEntranceTaskViewModel(Gameplay::Tasks::InspectExpeditionEntranceTask& task, IModelsHolder& models) : SimpleTaskViewModel(task, models) {
        // Runs in the body, once the base it works on is constructed.
        TryUpdateProgress();
    }
};

}  // namespace Tundralis::UI::Tasks
