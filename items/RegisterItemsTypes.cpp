/*
 * Hooks the items library into the engine and into the creation of persistent models. One entry
 * point gives the type registry a name for each settings and view class, then registers the steps
 * that build the models, and last the inventory's host calls. The two steps written out here only
 * hand over functions; when such a function runs, it fetches the models it depends on from the
 * holder and builds its own model from them. If a dependency is missing, it returns an empty
 * result instead of a model.
 */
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
#include "items/views/EquipmentItemShowcaseView.h"
#include "items/views/EquipmentItemView.h"
#include "items/views/EquipmentSlotView.h"
#include "items/views/HidableEquipmentItemView.h"
#include "items/views/InventoryToolView.h"
#include "items/views/OverrideEquipmentViewModel.h"
#include "items/views/SnowbikeSkinsView.h"
#include "items/views/InventoryItemView.h"
#include "items/views/InventoryListView.h"
#include "items/views/ItemListView.h"
#include "items/views/StatView.h"
#include "items/views/TextView.h"

namespace Tundralis {

namespace {

// Registers the settings classes that describe single items, from the general ItemSettings to the
// specific guns, skins and tools. Each class is registered on its own under an explicit string, so
// a new settings class needs its own line here even when its base is already listed. The string is
// separate from the C++ name: renaming a class does not change it, and the two have to be kept in
// step by hand.
void RegisterSettingsKinds(Engine::TypeRegistry& types) {
    types.Register<ItemSettings>("Tundralis.ItemSettings");
    types.Register<ResourceSettings>("Tundralis.ResourceSettings");
    types.Register<UniqueResourceSettings>("Tundralis.UniqueResourceSettings");
    types.Register<ClothSettings>("Tundralis.ClothSettings");
    types.Register<CurrencySettings>("Tundralis.CurrencySettings");
    types.Register<CrystalSettings>("Tundralis.CrystalSettings");
    types.Register<TokenSettings>("Tundralis.TokenSettings");
    types.Register<StoryItemSettings>("Tundralis.StoryItemSettings");
    types.Register<KeySettings>("Tundralis.KeySettings");
    types.Register<BlueprintItemSettings>("Tundralis.BlueprintItemSettings");
    types.Register<DraftSettings>("Tundralis.DraftSettings");
    types.Register<GatheringToolItemSettings>("Tundralis.GatheringToolItemSettings");
    types.Register<MainToolItemSettings>("Tundralis.MainToolItemSettings");
    types.Register<ShovelToolItemSettings>("Tundralis.ShovelToolItemSettings");
    types.Register<FlamethrowerItemSettings>(
        "Tundralis.FlamethrowerItemSettings");
    types.Register<EquipmentComponentSettings>("Tundralis.EquipmentComponentSettings");
    types.Register<GunComponentSettings>("Tundralis.GunComponentSettings");
    types.Register<SniperComponentSettings>(
        "Tundralis.SniperComponentSettings");
    types.Register<GlobalStatModificatorSettings>("Tundralis.GlobalStatModificatorSettings");
    types.Register<BaseLevelUpgradeItemSettings>(
        "Tundralis.BaseLevelUpgradeItemSettings");
    types.Register<EquipmentSettings>("Tundralis.EquipmentSettings");
    types.Register<GunSettings>("Tundralis.GunSettings");
    types.Register<RifleSettings>(
        "Tundralis.RifleSettings");
    types.Register<ShotgunSettings>(
        "Tundralis.ShotgunSettings");
    types.Register<NpcGunSettings>(
        "Tundralis.NpcGunSettings");
    types.Register<SniperRifleSettings>(
        "Tundralis.SniperRifleSettings");
    types.Register<OutfitSettings>("Tundralis.OutfitSettings");
    types.Register<ToolSkinSettings>("Tundralis.ToolSkinSettings");
    types.Register<DogCosmeticsSettings>("Tundralis.DogCosmeticsSettings");
    types.Register<DogSkinSettings>("Tundralis.DogSkinSettings");
    types.Register<SnowbikeSkinSettings>("Tundralis.SnowbikeSkinSettings");
    types.Register<SpecialEquipmentItemSettings>(
        "Tundralis.SpecialEquipmentItemSettings");
    types.Register<ThermoSuitSettings>(
        "Tundralis.ThermoSuitSettings");
}

// Takes no registry, because the steps go to the persistent-model registration functions and not
// to the engine's type table.
void RegisterPersistentSteps() {
    using Holder = PersistentModelsHolder;
    // Both steps below ask the holder for InventoryModel, so the step that provides it is
    // registered ahead of them.
    RegisterInventoryModelStep({});
    // The lambda captures nothing and looks up its models only when the step runs, so none of them
    // has to exist at registration.
    RegisterPersistentModelStep(
        PersistentModelStep::Routine("ItemsCleanUpModel", [](Holder& holder, IGameStatesSwitcher&) {
            auto* settings = holder.Get<SettingsModel>(true);
            auto* inventory = holder.Get<InventoryModel>(true);
            auto* progress = holder.Get<GlobalProgressModel>(true);
            // The lookups can give null, and the constructor call below dereferences all three
            // pointers. With any one missing, the step returns a default CreatedModel; for
            // example, having settings and inventory but no progress model still builds nothing.
            if (settings == nullptr || inventory == nullptr || progress == nullptr) return CreatedModel();
            // Own receives the unique_ptr, so ownership of the new model passes into the returned
            // result, while the three models it is built from stay with whoever holds them.
            return CreatedModel::Own(std::make_unique<ItemsCleanUpModel>(*settings, *inventory, *progress));
        }));
    // Follows the same pattern as the clean-up step, but depends on the time model where that one
    // depends on global progress.
    RegisterPersistentModelStep(
        PersistentModelStep::Routine("RenewableItemsModel", [](Holder& holder, IGameStatesSwitcher&) {
            auto* inventory = holder.Get<InventoryModel>(true);
            auto* settings = holder.Get<SettingsModel>(true);
            auto* time = holder.Get<TimeModel>(true);
            // Guards the dereferences below: without the inventory, the settings or the time
            // model, the result is empty and no renewable model is made.
            if (inventory == nullptr || settings == nullptr || time == nullptr) return CreatedModel();
            return CreatedModel::Own(std::make_unique<RenewableItemsModel>(*inventory, *settings, *time));
        }));
}

}  // namespace

// The single entry point for the library's registrations. Only the type registrations depend on
// the argument; the persistent steps and host calls are registered without it, so calling this
// again with a second registry would run those two registrations a second time.
void RegisterItemsTypes(Engine::TypeRegistry& types) {
    // The library-wide settings and collections come first; the settings of individual item kinds
    // are added by the helper further down.
    types.Register<ItemsSettings>("Tundralis.ItemsSettings");
    types.Register<IconsCollection>("Tundralis.IconsCollection");
    types.Register<EquipmentTypesSettings>("Tundralis.EquipmentTypesSettings");
    types.Register<EquipmentSetsSettings>("Tundralis.EquipmentSetsSettings");
    types.Register<EquipmentVisualOverridesSettings>(
        "Tundralis.EquipmentVisualOverridesSettings");
    types.Register<GlobalStatsSettings>("Tundralis.GlobalStatsSettings");
    types.Register<CombatStatsSettings>("Tundralis.CombatStatsSettings");
    types.Register<ItemBackgroundSettings>("Tundralis.ItemBackgroundSettings");
    // View classes start here. Like the settings, each is registered separately, including base
    // and companion types such as InventoryItemViewComponent and SnowbikeSkinSetView.
    types.Register<InventoryItemViewComponent>("Tundralis.InventoryItemViewComponent");
    types.Register<InventoryItemView>("Tundralis.InventoryItemView");
    types.Register<EquipmentItemView>("Tundralis.EquipmentItemView");
    types.Register<InventoryListView>("Tundralis.InventoryListView");
    types.Register<ItemListView>("Tundralis.ItemListView");
    types.Register<StatView>("Tundralis.StatView");
    types.Register<TextView>("Tundralis.TextView");
    types.Register<EquipmentItemShowcaseView>("Tundralis.EquipmentItemShowcaseView");
    types.Register<EquipmentSlotView>("Tundralis.EquipmentSlotView");
    types.Register<HidableEquipmentItemView>("Tundralis.HidableEquipmentItemView");
    types.Register<OverrideEquipmentView>("Tundralis.OverrideEquipmentView");
    types.Register<InventoryToolView>("Tundralis.InventoryToolView");
    types.Register<SnowbikeSkinsView>("Tundralis.SnowbikeSkinsView");
    types.Register<SnowbikeSkinSetView>("Tundralis.SnowbikeSkinSetView");
    // Adds to the same registry, so after this call it holds the names of both the library-wide
    // and the per-item settings.
    RegisterSettingsKinds(types);
    RegisterPersistentSteps();
    RegisterInventoryHostCalls();
}

}  // namespace Tundralis
