/*
 * Plugs the loot delivery task and its settings into the simple task view model and adds nothing
 * but a progress request at construction.
 */
#pragma once

#include "tasks/expedition_tasks/ClaimLootDeliveryTask.h"
#include "tasks/expedition_tasks/ClaimLootDeliveryTaskSettings.h"
#include "tasks/view_models/SimpleTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Claim a loot delivery: 0/1 until claimed.
class ClaimLootDeliveryTaskViewModel final : public SimpleTaskViewModel<Gameplay::Tasks::ClaimLootDeliveryTask, Gameplay::Tasks::ClaimLootDeliveryTaskSettings> {
public:
    ClaimLootDeliveryTaskViewModel(Gameplay::Tasks::ClaimLootDeliveryTask& task, IModelsHolder& models) : SimpleTaskViewModel(task, models) {
        // Runs after the base constructor, whose task and models it relies on.
        TryUpdateProgress();
    }
};

}  // namespace Tundralis::UI::Tasks
