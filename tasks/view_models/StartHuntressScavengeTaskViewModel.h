/*
 * Shows a scavenge start task through the loot delivery base with requirements, and picks the
 * requirement count as its progress.
 */
#pragma once

#include "tasks/expedition_tasks/StartHuntressScavengeTask.h"
#include "tasks/view_models/ExpeditionWithRequirementsTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Start a huntress scavenge event: the bar counts the met requirements.
class StartHuntressScavengeTaskViewModel final
    : public LootDeliveryWithRequirementsTaskViewModel<Gameplay::Tasks::StartHuntressScavengeTask,
                                                       Gameplay::Tasks::StartHuntressScavengeTaskSettings> {
public:
    StartHuntressScavengeTaskViewModel(Gameplay::Tasks::StartHuntressScavengeTask& task, IModelsHolder& models)
        : LootDeliveryWithRequirementsTaskViewModel(task, models) {
        // By now the bases are built and the virtual call lands on this class's UpdateProgress;
        // from a base constructor it would not.
        TryUpdateProgress();
    }

protected:
    void UpdateProgress() override { UpdateRequirementCountProgress(); }
};

}  // namespace Tundralis::UI::Tasks
