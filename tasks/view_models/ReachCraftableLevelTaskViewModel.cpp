/*
 * Tracks one equipment item's level against a target and shows the bar only around the last step.
 * The level comes from the inventory's equipment manager, while the task's rebuild event replaces
 * the requirement rows.
 */
#include "tasks/view_models/ReachCraftableLevelTaskViewModel.h"

#include <algorithm>

#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::UI::Tasks {

ReachCraftableLevelTaskViewModel::ReachCraftableLevelTaskViewModel(Gameplay::Tasks::ReachCraftableLevelTask& task,
                                                                   IModelsHolder& models)
    : TaskWithRequirementsViewModel(task, models) {
    _isProgressBarVisible.SetValue(true);
    TryUpdateProgress();
    _requirementsRebuilt = Engine::Subscription(task.RequirementsRebuilt(), [this] { RebuildRequirementsViews(); });
}

void ReachCraftableLevelTaskViewModel::UpdateProgress() {
    const auto* equipment =
        _inventoryModel != nullptr ? dynamic_cast<const EquipmentManager*>(_inventoryModel->EquipmentManager()) : nullptr;
    // Stays 0 without an equipment manager or an owned piece; otherwise only the first owned piece
    // counts.
    int level = 0;
    if (equipment != nullptr) {
        const std::vector<Equipment*> owned = equipment->GetAllEquipmentWithId(_taskSettings.ItemId());
        if (!owned.empty() && owned.front() != nullptr) level = owned.front()->Level();
    }
    // A level past the target reads as reached.
    const int gap = std::max(0, _taskSettings.RequiredValue() - level);
    // For a target of 5, level 3 leaves a gap of 2 and hides the bar, level 4 shows 0/1, and level
    // 7 clamps to a gap of 0 and shows 1/1.
    const bool visible = gap < 2;
    _isProgressBarVisible.SetValue(visible);
    if (!visible) return;
    _progressText.SetValue(Ratio(1 - gap, 1));
    _progress.SetValue(static_cast<float>(1 - gap));
}

void ReachCraftableLevelTaskViewModel::Dispose() {
    // Ends the rebuild callbacks, which capture this, before the base is disposed.
    _requirementsRebuilt.Reset();
    TaskWithRequirementsViewModel::Dispose();
}

}  // namespace Tundralis::UI::Tasks
