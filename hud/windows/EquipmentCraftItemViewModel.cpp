/*
 * Builds the showcase and copies the stat's short label and icon out of the settings, so the
 * getters need no lookup later. Without a stats catalogue or an entry for the stat, both strings
 * stay empty.
 */
#include "hud/windows/EquipmentCraftItemViewModel.h"

#include "items/catalogue/CombatStatsSettings.h"

namespace Tundralis::UI {

EquipmentCraftItemViewModel::EquipmentCraftItemViewModel(const ItemViewSettings& settings, ItemId item, int level, int gain,
                                                         CombatStat stat)
    : _item(item), _showcase(settings, item, level), _gain(gain), _stat(stat) {
    const CombatStatSettings* look = settings.combatStats != nullptr ? settings.combatStats->GetCombatStat(stat) : nullptr;
    if (look != nullptr) {
        _unit = look->ShortLabel;
        _icon = look->Icon;
    }
}

}  // namespace Tundralis::UI
