#include "tasks/view_models/ReachGlobalStatTaskViewModel.h"

#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::UI::Tasks {

ReachGlobalStatTaskViewModel::ReachGlobalStatTaskViewModel(Gameplay::Tasks::ReachGlobalStatTask& task, IModelsHolder& models)
    : ReachStatTaskViewModel(task, models, &ReachGlobalStatTaskViewModel::StatValue,
                             &ITraderWindowsState::IsBaseLevelUpgradesTraderWindowOpen) {}

int ReachGlobalStatTaskViewModel::StatValue(const InventoryModel* inventory,
                                            const Gameplay::Tasks::ReachGlobalStatTaskSettings& settings) {
    const auto* stats = inventory != nullptr ? dynamic_cast<const GlobalStatsManager*>(inventory->GlobalStatsManager()) : nullptr;
    return stats != nullptr ? stats->GetGlobalStatValue(settings.GlobalStat()) : 0;
}

}  // namespace Tundralis::UI::Tasks
