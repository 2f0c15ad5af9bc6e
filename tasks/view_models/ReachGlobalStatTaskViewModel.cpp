#include "tasks/view_models/ReachGlobalStatTaskViewModel.h"

#include <algorithm>

#include "hud/ITraderWindowsState.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::UI::Tasks {

ReachGlobalStatTaskViewModel::ReachGlobalStatTaskViewModel(Gameplay::Tasks::ReachGlobalStatTask& task, IModelsHolder& models)
    : TaskWithRequirementsViewModel(task, models) {
    _uiModel = Gameplay::Tasks::ModelsHolderExtensions::Find<ITraderWindowsState>(&models);
    // Shown even during a scavenge or when the asset hides bars.
    _isProgressBarVisible.SetValue(true);
    TryUpdateProgress();
    _requirementsRebuilt = Engine::Subscription(task.RequirementsRebuilt(), [this] { RebuildRequirementsViews(); });
}

int ReachGlobalStatTaskViewModel::StatValue() const {
    const auto* stats =
        _inventoryModel != nullptr ? dynamic_cast<const GlobalStatsManager*>(_inventoryModel->GlobalStatsManager()) : nullptr;
    return stats != nullptr ? stats->GetGlobalStatValue(_taskSettings.GlobalStat()) : 0;
}

void ReachGlobalStatTaskViewModel::UpdateProgress() {
    const int value = StatValue();
    const int required = _taskSettings.RequiredValue();
    _progress.SetValue(required >= 1 ? std::clamp(static_cast<float>(value) / static_cast<float>(required), 0.0f, 1.0f)
                                     : 1.0f);
    _progressText.SetValue(Ratio(value, required));
}

void ReachGlobalStatTaskViewModel::TryShowGoal() {
    if (_uiModel != nullptr && _uiModel->IsBaseLevelUpgradesTraderWindowOpen()) return;
    TaskWithRequirementsViewModel::TryShowGoal();
}

void ReachGlobalStatTaskViewModel::Dispose() {
    _requirementsRebuilt.Reset();
    TaskWithRequirementsViewModel::Dispose();
}

}  // namespace Tundralis::UI::Tasks
