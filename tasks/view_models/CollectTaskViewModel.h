#pragma once

#include "tasks/kinds/CollectItemsTask.h"
#include "tasks/kinds/CollectItemsTaskSettings.h"
#include "tasks/view_models/TaskWithRequirementsViewModel.h"

namespace Tundralis::UI::Tasks {

// Items to collect: rows only, no bar. During a scavenge the goal button
// shows where the first missing item comes from, depth first.
class CollectTaskViewModel final
    : public TaskWithRequirementsViewModel<Gameplay::Tasks::CollectItemsTask, Gameplay::Tasks::CollectItemsTaskSettings> {
public:
    CollectTaskViewModel(Gameplay::Tasks::CollectItemsTask& task, IModelsHolder& models);

protected:
    void TryShowGoal() override;

private:
    bool TryShowSourceOfFirstMissing(const ITaskViewModel::Rows& rows);
};

}  // namespace Tundralis::UI::Tasks
