/*
 * Declares a stat view model that supplies only the source of the number, through ReadStatValue,
 * and leaves the rest to StatViewModelBase.
 */
#pragma once

#include "items/inventory/CombatStat.h"
#include "items/views/ItemViewSettings.h"
#include "items/views/StatNameLength.h"
#include "items/views/StatViewModelBase.h"

namespace Tundralis {

class EquipmentManager;
class InventoryModel;

// A combat stat (weapon power, sniper level) over the equipment manager.
class CombatStatViewModel final : public StatViewModelBase {
public:
    CombatStatViewModel(CombatStat stat, InventoryModel& inventoryModel, const ItemViewSettings& settings,
                        StatNameLength combatStatName, bool autoUpdate);

    CombatStat Stat() const { return _stat; }

private:
    int ReadStatValue() const override;

    // Not owned; null when the inventory's manager is not an EquipmentManager.
    EquipmentManager* _equipment;
    CombatStat _stat;
};

}  // namespace Tundralis
