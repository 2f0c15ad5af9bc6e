#pragma once

#include "platform/core/Event.h"
#include "tasks/kinds/ReachCraftableLevelTask.h"
#include "tasks/kinds/ReachCraftableLevelTaskSettings.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis::UI::Tasks {

// A piece of equipment to level: one level below the target the bar reads
// 0/1, at the target 1/1; further below it is hidden. Never past 1/1.
class ReachCraftableLevelTaskViewModel final
    : public TaskWithRequirementsViewModel<Gameplay::Tasks::ReachCraftableLevelTask,
                                           Gameplay::Tasks::ReachCraftableLevelTaskSettings> {
public:
    ReachCraftableLevelTaskViewModel(Gameplay::Tasks::ReachCraftableLevelTask& task, IModelsHolder& models);

    void Dispose() override;

protected:
    void UpdateProgress() override;

private:
    Engine::Subscription _requirementsRebuilt;
};

}  // namespace Tundralis::UI::Tasks
