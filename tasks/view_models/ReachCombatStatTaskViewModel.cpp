#include "tasks/view_models/ReachCombatStatTaskViewModel.h"

#include <algorithm>

#include "hud/ITraderWindowsState.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::UI::Tasks {

ReachCombatStatTaskViewModel::ReachCombatStatTaskViewModel(Gameplay::Tasks::ReachCombatStatTask& task, IModelsHolder& models)
    : TaskWithRequirementsViewModel(task, models) {
    _uiModel = Gameplay::Tasks::ModelsHolderExtensions::Find<ITraderWindowsState>(&models);
    // Shown even during a scavenge or when the asset hides bars.
    _isProgressBarVisible.SetValue(true);
    TryUpdateProgress();
    _requirementsRebuilt = Engine::Subscription(task.RequirementsRebuilt(), [this] { RebuildRequirementsViews(); });
}

int ReachCombatStatTaskViewModel::StatValue() const {
    const auto* equipment =
        _inventoryModel != nullptr ? dynamic_cast<const EquipmentManager*>(_inventoryModel->EquipmentManager()) : nullptr;
    return equipment != nullptr ? equipment->GetCombatStatValue(_taskSettings.CombatStat()) : 0;
}

void ReachCombatStatTaskViewModel::UpdateProgress() {
    const int value = StatValue();
    const int required = _taskSettings.RequiredValue();
    _progress.SetValue(required >= 1 ? std::clamp(static_cast<float>(value) / static_cast<float>(required), 0.0f, 1.0f)
                                     : 1.0f);
    _progressText.SetValue(Ratio(value, required));
}

void ReachCombatStatTaskViewModel::TryShowGoal() {
    if (_uiModel != nullptr && _uiModel->IsWeaponTraderWindowOpen()) return;
    TaskWithRequirementsViewModel::TryShowGoal();
}

void ReachCombatStatTaskViewModel::Dispose() {
    _requirementsRebuilt.Reset();
    TaskWithRequirementsViewModel::Dispose();
}

}  // namespace Tundralis::UI::Tasks
