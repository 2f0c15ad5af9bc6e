#pragma once

namespace Tundralis {

class CombatStatsSettings;
class EquipmentSetsSettings;
class EquipmentTypesSettings;
class IconsCollection;
class ItemBackgroundSettings;
class ItemsSettings;
class SettingsModel;

// The settings assets the item cells and lists read; any may be missing.
struct ItemViewSettings {
    const ItemsSettings* items = nullptr;
    const ItemBackgroundSettings* backgrounds = nullptr;
    const EquipmentTypesSettings* equipmentTypes = nullptr;
    const CombatStatsSettings* combatStats = nullptr;
    const IconsCollection* icons = nullptr;
    const EquipmentSetsSettings* equipmentSets = nullptr;

    static ItemViewSettings From(const SettingsModel* settings);
};

}  // namespace Tundralis
