/*
 * Shows collection goals as rows and redirects the goal action while a scavenge is active. The
 * redirect walks the row tree for a missing item that has no sub-rows and asks the item source
 * model to show it.
 */
#include "tasks/view_models/CollectTaskViewModel.h"

#include "tasks/IItemSource.h"

namespace Tundralis::UI::Tasks {

CollectTaskViewModel::CollectTaskViewModel(Gameplay::Tasks::CollectItemsTask& task, IModelsHolder& models)
    : TaskWithRequirementsViewModel(task, models) {
    _isProgressBarVisible.SetValue(false);
    TryUpdateProgress();
}

void CollectTaskViewModel::TryShowGoal() {
    if (!IsScavengeActive()) {
        TaskWithRequirementsViewModel::TryShowGoal();
        return;
    }
    if (_task.CheckCompletion()) {
        _task.ShowTarget();
        return;
    }
    TryShowSourceOfFirstMissing(_taskItemRequirementViewModels);
}

// True means such a row was found, even if there is no model to show it.
bool CollectTaskViewModel::TryShowSourceOfFirstMissing(const ITaskViewModel::Rows& rows) {
    for (int i = 0; i < rows.Count(); ++i) {
        auto* row = dynamic_cast<ResourceTaskItemRequirementViewModel*>(rows[i].get());
        if (row == nullptr || row->IsCompleted().Value()) continue;
        if (row->SubRequirementsViews().Count() == 0) {
            if (_itemSourceModel != nullptr) _itemSourceModel->TryShowItemSource(row->TaskRequirement().ResourceId());
            return true;
        }
        // When no sub-row qualifies, the search goes on to the next sibling.
        if (TryShowSourceOfFirstMissing(row->SubRequirementsViews())) return true;
    }
    return false;
}

}  // namespace Tundralis::UI::Tasks
