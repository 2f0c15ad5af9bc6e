/*
 * Ties a combat stat to the equipment manager: the constructor sets the labels and follows the
 * manager's StatsChanged event, and ReadStatValue fetches the current number from it.
 */
#include "items/views/CombatStatViewModel.h"

#include "items/catalogue/CombatStatsSettings.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis {

CombatStatViewModel::CombatStatViewModel(CombatStat stat, InventoryModel& inventoryModel,
                                         const ItemViewSettings& settings, StatNameLength combatStatName,
                                         bool autoUpdate)
    : StatViewModelBase(autoUpdate), _equipment(dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager())),
      _stat(stat) {
    SetLabels(settings.combatStats != nullptr ? settings.combatStats->GetCombatStat(stat) : nullptr, combatStatName);
    // The cast yields null when the inventory has no manager or one of another class; no event is
    // followed then.
    if (_equipment != nullptr) Follow(_equipment->StatsChanged);
}

int CombatStatViewModel::ReadStatValue() const { return _equipment->GetCombatStatValue(_stat); }

}  // namespace Tundralis
