/*
 * Binds the loot inspection task and its settings to SimpleTaskViewModel, so the only code of its
 * own is the progress update at construction.
 */
#pragma once

#include "tasks/expedition_tasks/InspectLootDeliveryTask.h"
#include "tasks/expedition_tasks/InspectLootDeliveryTaskSettings.h"
#include "tasks/view_models/SimpleTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Inspect a loot deliverable: 0/1 until inspected.
class InspectLootDeliveryTaskViewModel final : public SimpleTaskViewModel<Gameplay::Tasks::InspectLootDeliveryTask, Gameplay::Tasks::InspectLootDeliveryTaskSettings> {
public:
    InspectLootDeliveryTaskViewModel(Gameplay::Tasks::InspectLootDeliveryTask& task, IModelsHolder& models) : SimpleTaskViewModel(task, models) {
        // The base must be constructed first, hence the call in the body.
        TryUpdateProgress();
    }
};

}  // namespace Tundralis::UI::Tasks
