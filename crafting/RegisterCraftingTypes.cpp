/*
 * Makes the crafting classes known to the type registry and hooks the craft model into the
 * gameplay rows. The registration function runs through the settings and recipe classes, the scene
 * components and the views, then hands over to the idle loot and radio registrations. The model
 * itself is not built at that point: only its factory is registered, and that factory later
 * gathers what the model needs from the rows state it is given.
 */
#include "crafting/RegisterCraftingTypes.h"

#include <memory>

#include "crafting/CraftHostCalls.h"
#include "crafting/CraftInfoSettings.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftAnalytics.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/IItems2dDrop.h"
#include "crafting/MultiCrafter.h"
#include "crafting/Workshop.h"
#include "crafting/WorkshopAnimation.h"
#include "crafting/idleloot/IdleLootRows.h"
#include "crafting/radio/RegisterRadioTypes.h"
#include "crafting/views/CraftingItemView.h"
#include "crafting/views/CraftingItemsView.h"
#include "crafting/views/ToolView.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/TypeRegistry.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

// Row 17: the recipes and the inventory are needed; the rest is optional.
GameplayModelRow::Made CreateCraftModel(GameplayRowsState& state) {
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* inventory = state.Get<InventoryModel>(true);
    const CraftSettings* settings = settingsModel != nullptr ? settingsModel->Local().Craft<CraftSettings>() : nullptr;
    // An empty result means no craft model is made. Past this check settingsModel is known to be
    // non-null too, since settings can only come from it, which is why the next lines use it
    // without a test.
    if (settings == nullptr || inventory == nullptr) return {};
    CraftModel::Collaborators c;
    c.itemsSettings = settingsModel->Local().Items<ItemsSettings>();
    // These lookups are not checked here, so a provider that is not found is passed on as null;
    // PhysicalWorkshop, for one, accepts a null camera.
    c.flyingResources = state.FindProvider<IFlyingResources>();
    c.analytics = state.FindProvider<ICraftAnalytics>();
    c.camera = state.FindProvider<Gameplay::IGameplayCameraFocus>();
    c.crafterWindows = state.FindProvider<ICrafterWindows>();
    c.interaction = state.FindOwnProvider<Gameplay::IInteractionStartedSource>();
    c.drops = state.FindOwnProvider<Gameplay::IItems2dDrop>();
    // Without a scenes model the zone name simply keeps its default.
    if (auto* scenes = state.Get<ScenesModel>(true)) c.zoneName = std::string(SceneName(scenes->CurrentScene()));
    // The remote flag is sampled once, at the moment the model is made.
    c.shouldHandleCorruptedCrafterSaves = RemoteConfigSource::Live().shouldHandleCorruptedCrafterSaves;
    return GameplayModelRow::Made::Of(std::make_unique<CraftModel>(*settings, *inventory, std::move(c)));
}

}  // namespace

void RegisterCraftingTypes(Engine::TypeRegistry& types) {
    types.Register<CraftSettings>("Tundralis.CraftSettings");
    types.Register<ItemCraftSettings>("Tundralis.ItemCraftSettings");
    types.Register<BigCrafterItemCraftSettings, ItemCraftSettings>("Tundralis.BigCrafterItemCraftSettings");
    types.Register<EquipmentItemCraftSettings, ItemCraftSettings>("Tundralis.EquipmentItemCraftSettings");
    // The equipment variants name both EquipmentItemCraftSettings and ItemCraftSettings, although
    // the former is already registered with the latter. Follow the same pattern for a new variant
    // and spell out the whole chain, nearest first.
    types.Register<DefaultEquipmentCraftSettings, EquipmentItemCraftSettings, ItemCraftSettings>(
        "Tundralis.DefaultEquipmentCraftSettings");
    types.Register<SpecialEquipmentCraftSettings, EquipmentItemCraftSettings, ItemCraftSettings>(
        "Tundralis.SpecialEquipmentCraftSettings");
    types.Register<WeaponUpgradeCraftSettings, EquipmentItemCraftSettings, ItemCraftSettings>(
        "Tundralis.WeaponUpgradeCraftSettings");
    types.Register<SniperUpgradeCraftSettings, EquipmentItemCraftSettings, ItemCraftSettings>(
        "Tundralis.SniperUpgradeCraftSettings");
    types.Register<UpgradableItemCraftSettings, ItemCraftSettings>("Tundralis.UpgradableItemCraftSettings");
    // The same rule applies on the upgradable branch: UpgradableItemCraftSettings first, then
    // ItemCraftSettings.
    types.Register<GlobalStatModificatorItemCraftSettings, UpgradableItemCraftSettings, ItemCraftSettings>(
        "Tundralis.GlobalStatModificatorItemCraftSettings");
    types.Register<Workshop>("Tundralis.Workshop");
    types.Register<WorkshopAnimation>("Tundralis.WorkshopAnimation");
    types.Register<MultiCrafter>("Tundralis.MultiCrafter");
    types.Register<CraftInfoSettings>("Tundralis.CraftInfoSettings");
    types.Register<CraftingItemsView>("Tundralis.CraftingItemsView");
    types.Register<CraftingItemView>("Tundralis.CraftingItemView");
    types.Register<ToolView>("Tundralis.ToolView");
    // This stores the function under the row's name; its lookups run only when the row is created.
    RegisterGameplayModelRow("CraftModel", CreateCraftModel);
    RegisterCraftHostCalls();
    RegisterIdleLootTypes(types);
    RegisterRadioTypes(types);
}

}  // namespace Tundralis
