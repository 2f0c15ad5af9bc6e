#include "items/RegisterItemsTypes.h"

#include <memory>

#include "items/catalogue/CombatStatsSettings.h"
#include "items/catalogue/CrystalSettings.h"
#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/EquipmentTypesSettings.h"
#include "items/catalogue/EquipmentVisualOverridesSettings.h"
#include "items/catalogue/GlobalStatsSettings.h"
#include "items/catalogue/NpcGunSettings.h"
#include "items/catalogue/RifleSettings.h"
#include "items/catalogue/ShotgunSettings.h"
#include "items/catalogue/IconsCollection.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/ThermoSuitSettings.h"
#include "items/inventory/InventoryHostCalls.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "items/inventory/ItemsCleanUpModel.h"
#include "items/renewable/RenewableItemsModel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/TypeRegistry.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {

void RegisterSettingsKinds(Engine::TypeRegistry& types) {
    types.Register<ItemSettings>("Tundralis.ItemSettings");
    types.Register<ResourceSettings, ItemSettings>("Tundralis.ResourceSettings");
    types.Register<UniqueResourceSettings, ResourceSettings, ItemSettings>("Tundralis.UniqueResourceSettings");
    types.Register<ClothSettings, ResourceSettings, ItemSettings>("Tundralis.ClothSettings");
    types.Register<CurrencySettings, ItemSettings>("Tundralis.CurrencySettings");
    types.Register<CrystalSettings, ItemSettings>("Tundralis.CrystalSettings");
    types.Register<TokenSettings, ItemSettings>("Tundralis.TokenSettings");
    types.Register<StoryItemSettings, ItemSettings>("Tundralis.StoryItemSettings");
    types.Register<KeySettings, ItemSettings>("Tundralis.KeySettings");
    types.Register<BlueprintItemSettings, ItemSettings>("Tundralis.BlueprintItemSettings");
    types.Register<DraftSettings, ItemSettings>("Tundralis.DraftSettings");
    types.Register<GatheringToolItemSettings, ItemSettings>("Tundralis.GatheringToolItemSettings");
    types.Register<MainToolItemSettings, GatheringToolItemSettings, ItemSettings>("Tundralis.MainToolItemSettings");
    types.Register<ShovelToolItemSettings, GatheringToolItemSettings, ItemSettings>("Tundralis.ShovelToolItemSettings");
    types.Register<FlamethrowerItemSettings, GatheringToolItemSettings, ItemSettings>(
        "Tundralis.FlamethrowerItemSettings");
    types.Register<EquipmentComponentSettings, ItemSettings>("Tundralis.EquipmentComponentSettings");
    types.Register<GunComponentSettings, EquipmentComponentSettings, ItemSettings>("Tundralis.GunComponentSettings");
    types.Register<SniperComponentSettings, GunComponentSettings, EquipmentComponentSettings, ItemSettings>(
        "Tundralis.SniperComponentSettings");
    types.Register<GlobalStatModificatorSettings, ItemSettings>("Tundralis.GlobalStatModificatorSettings");
    types.Register<BaseLevelUpgradeItemSettings, GlobalStatModificatorSettings, ItemSettings>(
        "Tundralis.BaseLevelUpgradeItemSettings");
    types.Register<EquipmentSettings, EquipmentComponentSettings, ItemSettings>("Tundralis.EquipmentSettings");
    types.Register<GunSettings, EquipmentSettings, EquipmentComponentSettings, ItemSettings>("Tundralis.GunSettings");
    types.Register<RifleSettings, GunSettings, EquipmentSettings, EquipmentComponentSettings, ItemSettings>(
        "Tundralis.RifleSettings");
    types.Register<ShotgunSettings, GunSettings, EquipmentSettings, EquipmentComponentSettings, ItemSettings>(
        "Tundralis.ShotgunSettings");
    types.Register<NpcGunSettings, GunSettings, EquipmentSettings, EquipmentComponentSettings, ItemSettings>(
        "Tundralis.NpcGunSettings");
    types.Register<SniperRifleSettings, EquipmentSettings, EquipmentComponentSettings, ItemSettings>(
        "Tundralis.SniperRifleSettings");
    types.Register<OutfitSettings, EquipmentSettings, ItemSettings>("Tundralis.OutfitSettings");
    types.Register<ToolSkinSettings, EquipmentSettings, ItemSettings>("Tundralis.ToolSkinSettings");
    types.Register<DogCosmeticsSettings, EquipmentSettings, ItemSettings>("Tundralis.DogCosmeticsSettings");
    types.Register<DogSkinSettings, EquipmentSettings, ItemSettings>("Tundralis.DogSkinSettings");
    types.Register<SnowbikeSkinSettings, EquipmentSettings, ItemSettings>("Tundralis.SnowbikeSkinSettings");
    types.Register<SpecialEquipmentItemSettings, EquipmentSettings, ItemSettings>(
        "Tundralis.SpecialEquipmentItemSettings");
    types.Register<ThermoSuitSettings, SpecialEquipmentItemSettings, EquipmentSettings, ItemSettings>(
        "Tundralis.ThermoSuitSettings");
}

void RegisterPersistentSteps() {
    using Holder = PersistentModelsHolder;
    RegisterInventoryModelStep({});
    RegisterPersistentModelStep(
        PersistentModelStep::Routine("ItemsCleanUpModel", [](Holder& holder, IGameStatesSwitcher&) {
            auto* settings = holder.Get<SettingsModel>(true);
            auto* inventory = holder.Get<InventoryModel>(true);
            auto* progress = holder.Get<GlobalProgressModel>(true);
            if (settings == nullptr || inventory == nullptr || progress == nullptr) return CreatedModel();
            return CreatedModel::Own(std::make_unique<ItemsCleanUpModel>(*settings, *inventory, *progress));
        }));
    RegisterPersistentModelStep(
        PersistentModelStep::Routine("RenewableItemsModel", [](Holder& holder, IGameStatesSwitcher&) {
            auto* inventory = holder.Get<InventoryModel>(true);
            auto* settings = holder.Get<SettingsModel>(true);
            auto* time = holder.Get<TimeModel>(true);
            if (inventory == nullptr || settings == nullptr || time == nullptr) return CreatedModel();
            return CreatedModel::Own(std::make_unique<RenewableItemsModel>(*inventory, *settings, *time));
        }));
}

}  // namespace

void RegisterItemsTypes(Engine::TypeRegistry& types) {
    types.Register<ItemsSettings, Engine::ScriptableObject>("Tundralis.ItemsSettings");
    types.Register<IconsCollection, Engine::ScriptableObject>("Tundralis.IconsCollection");
    types.Register<EquipmentTypesSettings, Engine::ScriptableObject>("Tundralis.EquipmentTypesSettings");
    types.Register<EquipmentSetsSettings, Engine::ScriptableObject>("Tundralis.EquipmentSetsSettings");
    types.Register<EquipmentVisualOverridesSettings, Engine::ScriptableObject>(
        "Tundralis.EquipmentVisualOverridesSettings");
    types.Register<GlobalStatsSettings, Engine::ScriptableObject>("Tundralis.GlobalStatsSettings");
    types.Register<CombatStatsSettings, Engine::ScriptableObject>("Tundralis.CombatStatsSettings");
    types.Register<ItemBackgroundSettings, Engine::ScriptableObject>("Tundralis.ItemBackgroundSettings");
    RegisterSettingsKinds(types);
    RegisterPersistentSteps();
    RegisterInventoryHostCalls();
}

}  // namespace Tundralis
