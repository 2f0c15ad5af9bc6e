#include "crafting/RegisterCraftingTypes.h"

#include "crafting/CraftSettings.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {

void RegisterCraftingTypes(Engine::TypeRegistry& types) {
    types.Register<CraftSettings>("Tundralis.CraftSettings");
    types.Register<ItemCraftSettings>("Tundralis.ItemCraftSettings");
    types.Register<BigCrafterItemCraftSettings, ItemCraftSettings>("Tundralis.BigCrafterItemCraftSettings");
    types.Register<EquipmentItemCraftSettings, ItemCraftSettings>("Tundralis.EquipmentItemCraftSettings");
    types.Register<DefaultEquipmentCraftSettings, EquipmentItemCraftSettings, ItemCraftSettings>(
        "Tundralis.DefaultEquipmentCraftSettings");
    types.Register<SpecialEquipmentCraftSettings, EquipmentItemCraftSettings, ItemCraftSettings>(
        "Tundralis.SpecialEquipmentCraftSettings");
    types.Register<WeaponUpgradeCraftSettings, EquipmentItemCraftSettings, ItemCraftSettings>(
        "Tundralis.WeaponUpgradeCraftSettings");
    types.Register<SniperUpgradeCraftSettings, EquipmentItemCraftSettings, ItemCraftSettings>(
        "Tundralis.SniperUpgradeCraftSettings");
    types.Register<UpgradableItemCraftSettings, ItemCraftSettings>("Tundralis.UpgradableItemCraftSettings");
    types.Register<GlobalStatModificatorItemCraftSettings, UpgradableItemCraftSettings, ItemCraftSettings>(
        "Tundralis.GlobalStatModificatorItemCraftSettings");
}

}  // namespace Tundralis
