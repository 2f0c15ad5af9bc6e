#include "tasks/view_models/ReachCombatStatTaskViewModel.h"

#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::UI::Tasks {

ReachCombatStatTaskViewModel::ReachCombatStatTaskViewModel(Gameplay::Tasks::ReachCombatStatTask& task, IModelsHolder& models)
    : ReachStatTaskViewModel(task, models, &ReachCombatStatTaskViewModel::StatValue,
                             &ITraderWindowsState::IsWeaponTraderWindowOpen) {}

int ReachCombatStatTaskViewModel::StatValue(const InventoryModel* inventory,
                                            const Gameplay::Tasks::ReachCombatStatTaskSettings& settings) {
    const auto* equipment = inventory != nullptr ? dynamic_cast<const EquipmentManager*>(inventory->EquipmentManager()) : nullptr;
    return equipment != nullptr ? equipment->GetCombatStatValue(settings.CombatStat()) : 0;
}

}  // namespace Tundralis::UI::Tasks
