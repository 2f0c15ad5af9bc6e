#pragma once

#include "tasks/kinds/UpgradeGatheringToolTask.h"
#include "tasks/kinds/UpgradeGatheringToolTaskSettings.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis::UI::Tasks {

// A tool to upgrade: one level below the target the bar reads 0/1, at the
// target 1/1; further below it is hidden. Never past 1/1.
class UpgradeToolTaskViewModel final
    : public TaskWithRequirementsViewModel<Gameplay::Tasks::UpgradeGatheringToolTask,
                                           Gameplay::Tasks::UpgradeGatheringToolTaskSettings> {
public:
    UpgradeToolTaskViewModel(Gameplay::Tasks::UpgradeGatheringToolTask& task, IModelsHolder& models);

protected:
    void UpdateProgress() override;
};

}  // namespace Tundralis::UI::Tasks
