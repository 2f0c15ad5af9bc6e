/*
 * Connects the upgrade features to the engine: classes are registered under text names, and
 * factory functions are registered to build the models. Each factory looks up the models and
 * providers it needs, returns an empty result when a required one is missing, and otherwise hands
 * over ownership of a new model. Factories for gameplay rows search a GameplayRowsState, while
 * those for persistent steps get the PersistentModelsHolder. Some factories look up models that
 * other rows make, so the order of rows matters to them.
 */
#include "upgrades/RegisterUpgradesTypes.h"

#include <memory>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/IClaimSound.h"
#include "crafting/IUpgradableItemsCraftSettings.h"
#include "crafting/views/IExpeditionActivity.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "player/INavmeshUpdateBatch.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "scavenges/Scavenge.h"
#include "scavenges/ScavengesModel.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/remote/PerksSettingsRemote.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/kinds/ApplyItemsTaskSettings.h"
#include "upgrades/BaseLevelUpgradesInfoModel.h"
#include "upgrades/BaseLevelUpgradesModel.h"
#include "upgrades/BaseLevelUpgradeUnlocksSettings.h"
#include "upgrades/buildings/Building.h"
#include "upgrades/buildings/BuildingEntrance.h"
#include "upgrades/buildings/BuildingModel.h"
#include "upgrades/perks/PerksModel.h"
#include "upgrades/perks/PerksRemoteTable.h"
#include "upgrades/perks/PerksSettings.h"
#include "upgrades/Progressable.h"
#include "upgrades/ProgressableComponentSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/ProgressableWorkshop.h"
#include "upgrades/skiptime/SkipTimeTypes.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/stateful/DefaultLootBoxUpgradableBehaviour.h"
#include "upgrades/stateful/LightOnFireBehaviour.h"
#include "upgrades/stateful/LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour.h"
#include "upgrades/stateful/StatefulObjectWithTimerBehaviour.h"
#include "upgrades/StatefullObjectsSettings.h"
#include "upgrades/UpgradableBlocker.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/UpgradableObjectsSettings.h"
#include "upgrades/UpgradableUnlocker.h"
#include "upgrades/UpgradesHostCalls.h"
#include "upgrades/WeaponsVisibilityController.h"
#include "upgrades/weapontrader/WeaponTraderScreen.h"
#include "upgrades/WeaponTraderInfoModel.h"
#include "upgrades/WeaponTraderModel.h"
#include "upgrades/windows/ApplyItemsView.h"
#include "upgrades/windows/BaseLevelUpgradesTraderScreen.h"
#include "upgrades/windows/CompanionProgressableTypeView.h"
#include "upgrades/windows/ItemsForAdView.h"
#include "upgrades/windows/ItemView.h"
#include "upgrades/windows/ProgressableTypeView.h"
#include "upgrades/windows/ProgressableTypeViewBase.h"
#include "upgrades/windows/ProgressableUpgradeAvailableView.h"
#include "upgrades/windows/ProgressableUpgradeCompletedView.h"
#include "upgrades/windows/ProgressableUpgradeGoWindow.h"
#include "upgrades/windows/ProgressableUpgradeProgressView.h"
#include "upgrades/windows/ProgressableUpgradeRow.h"
#include "upgrades/windows/ProgressBarAnimatedSettings.h"
#include "upgrades/windows/ProgressBarViewAnimated.h"
#include "upgrades/windows/ThermoSuitRow.h"
#include "upgrades/windows/ThermoSuitUpgradeAvailableView.h"
#include "upgrades/windows/ThermoSuitUpgradeWorldWindow.h"
#include "upgrades/windows/UpgradeObjectGoWindow.h"
#include "upgrades/windows/UpgradeObjectRow.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace Tundralis {

namespace {

// Row 21. While a scavenge runs a hand-over or upgrade task, the data is the
// hub scene's record of that task's object alone; otherwise every object the
// scene registered.
GameplayModelRow::Made CreateUpgradableObjectsModel(GameplayRowsState& state) {
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* scenes = state.Get<ScenesModel>(true);
    // The template argument names the concrete settings class wanted; a missing settings model and
    // missing settings both end as null.
    const auto* settings =
        settingsModel != nullptr ? settingsModel->Local().UpgradableObjects<UpgradableObjectsSettings>() : nullptr;
    // Both are required, since the model takes the settings by reference and needs a scene to work
    // on. The empty result means that this row has no model.
    if (settings == nullptr || scenes == nullptr) return {};
    // Starts as the current scene and is replaced below only in the scavenge case.
    Scene scene = scenes->CurrentScene();
    std::vector<UpgradableObjectId> ids;
    auto* scavenges = state.Get<ScavengesModel>(true);
    // Each step passes null on to the next, so scavengeTask is null when there is no scavenges
    // model, no active scavenge or no task.
    const Scavenge* scavenge = scavenges != nullptr ? scavenges->ActiveScavenge() : nullptr;
    const Gameplay::Tasks::TaskSettings* scavengeTask = scavenge != nullptr ? scavenge->GetTaskSettings() : nullptr;
    // The branch uses `scavenge` without another check, so this test has to answer false for a
    // null task.
    if (UpgradableObjectsModel::IsScavengeWithUpgradeObjectTaskActive(scavengeTask)) {
        scene = scavenge->HubScene();
        // The list holds exactly one id here: if the running scene had registered ten upgradable
        // objects, none of the ten would be added.
        ids.push_back(UpgradableObjectsModel::GetScavengeUpgradableObjectId(scavengeTask));
    } else {
        // The ids are collected once, at creation, so an object that registers after this row has
        // run is not in the list.
        for (IUpgradableObject* object : SceneObjectsRegistry::GetAllConfigurable<IUpgradableObject>())
            ids.push_back(object->Id());
    }
    UpgradableObjectsModel::Collaborators c;
    c.inventory = state.Get<InventoryModel>(true);
    c.analytics = state.FindProvider<IUpgradeAnalytics>();
    c.navmesh = state.FindProvider<Gameplay::INavmeshUpdateBatch>();
    c.scavenges = scavenges;
    c.expeditions = state.FindProvider<Gameplay::Expeditions::IExpeditionActivity>();
    // Takes the current scene, not `scene`. During a scavenge with such a task the two differ: the
    // data belongs to the hub, while this name is that of the scene being played.
    c.sceneName = std::string(SceneName(scenes->CurrentScene()));
    // Both remote tables are read when the model is created, and the result is shared as const, so
    // holders of the pointer cannot change it.
    c.resourcePacks = std::make_shared<const ResourcePacksByUpgradableObjectSettings>(
        RemoteConfigSource::Live().resourcePacksByUpgradableObject, RemoteConfigSource::Live().resourcePacks);
    return GameplayModelRow::Made::Of(std::make_unique<UpgradableObjectsModel>(*settings, scene, ids, std::move(c)));
}

// Row 30: needs the progressables settings; the rest is optional.
GameplayModelRow::Made CreateProgressablesModel(GameplayRowsState& state) {
    auto* settingsModel = state.Get<SettingsModel>(true);
    const auto* settings =
        settingsModel != nullptr ? settingsModel->Local().Progressables<ProgressablesSettings>() : nullptr;
    // ProgressablesModel keeps a reference to its settings, so it cannot be built without them.
    if (settings == nullptr) return {};
    ProgressablesModel::Collaborators c;
    // None of the lookups from here on is checked; a null goes into the collaborators as it is.
    c.inventory = state.Get<InventoryModel>(true);
    c.effects = state.FindProvider<Gameplay::IVisualEffects>();
    c.analytics = state.FindProvider<IUpgradeAnalytics>();
    c.claimSound = state.FindProvider<KorvaneAudio::IClaimSound>();
    c.expeditions = state.FindProvider<Gameplay::Expeditions::IExpeditionActivity>();
    c.catalogue = Engine::AssetCatalogue::TryCurrent();
    // Makes an owned string, so the model does not depend on storage that belongs to the scenes
    // model.
    if (auto* scenes = state.Get<ScenesModel>(true)) c.sceneName = std::string(SceneName(scenes->CurrentScene()));
    return GameplayModelRow::Made::Of(std::make_unique<ProgressablesModel>(*settings, std::move(c)));
}

// Row 22: needs the inventory's global stats; the unlock settings, the craft
// settings' upgradable items and the objects (row 21) are optional.
GameplayModelRow::Made CreateBaseLevelUpgradesModel(GameplayRowsState& state) {
    auto* inventory = state.Get<InventoryModel>(true);
    // The cast succeeds only if the inventory's stats object really is a GlobalStatsManager. No
    // inventory, no stats object and a stats object of another class all end as null and leave the
    // row without a model.
    auto* stats = inventory != nullptr ? dynamic_cast<GlobalStatsManager*>(inventory->GlobalStatsManager()) : nullptr;
    if (stats == nullptr) return {};
    BaseLevelUpgradesModel::Collaborators c;
    c.stats = stats;
    // Without a settings model, `unlocks` and `craft` keep the values that Collaborators gives
    // them.
    if (auto* settings = state.Get<SettingsModel>(true)) {
        c.unlocks = settings->Local().BaseLevelUpgradeUnlocksSettings<BaseLevelUpgradeUnlocksSettings>();
        // The craft settings are requested as a plain ScriptableObject and then cast across to the
        // one interface needed, so this factory does not name their concrete class. Settings that
        // lack the interface give null.
        c.craft = dynamic_cast<const IUpgradableItemsCraftSettings*>(settings->Local().Craft<Engine::ScriptableObject>());
    }
    // Found only if row 21 has already made its model. That row can come up empty, so null is
    // passed on as an accepted value.
    c.objects = state.Get<UpgradableObjectsModel>(true);
    return GameplayModelRow::Made::Of(std::make_unique<BaseLevelUpgradesModel>(c));
}

// This model needs nothing from outside, so the parameters are unnamed. They remain because the
// function has to match the signature of a persistent step.
CreatedModel CreateBaseLevelUpgradesInfoModel(PersistentModelsHolder&, IGameStatesSwitcher&) {
    return CreatedModel::Own(std::make_unique<BaseLevelUpgradesInfoModel>());
}

CreatedModel CreatePerksModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    auto* inventory = holder.Get<InventoryModel>(true);
    auto* settings = holder.Get<SettingsModel>(true);
    // The inventory is passed on by reference and the lambda below dereferences `settings`, so
    // neither may be null.
    if (inventory == nullptr || settings == nullptr) return CreatedModel();
    // The remote table is passed as a function rather than a pointer, so each call looks it up
    // again and can find remote settings that were not there when the model was created. The
    // lambda captures the plain `settings` pointer, so the settings model must live as long as the
    // perks model may call it.
    return CreatedModel::Own(std::make_unique<PerksModel>(
        *inventory, settings->Local().Perks<PerksSettings>(), [settings]() -> const PerksRemoteTable* {
            // Gives null both when there are no remote settings and when they hold no perks, so
            // the caller must be ready for null on any call.
            const PerksSettingsRemote* remote = settings->HasRemote() ? settings->Remote().Perks() : nullptr;
            return remote != nullptr ? &remote->Document().As<PerksRemoteTable>() : nullptr;
        }));
}

CreatedModel CreateWeaponTraderInfoModel(PersistentModelsHolder&, IGameStatesSwitcher&) {
    return CreatedModel::Own(std::make_unique<WeaponTraderInfoModel>());
}

// Row 18: after the craft model (row 17); the scene's display controllers
// have registered by then.
GameplayModelRow::Made CreateWeaponTraderModel(GameplayRowsState& state) {
    auto* crafts = state.Get<CraftModel>(true);
    auto* settingsModel = state.Get<SettingsModel>(true);
    // Only the two models are required; the craft settings found below are passed on without a
    // check.
    if (crafts == nullptr || settingsModel == nullptr) return {};
    return GameplayModelRow::Made::Of(
        std::make_unique<WeaponTraderModel>(crafts, settingsModel->Local().Craft<CraftSettings>()));
}

// Row 39: the active scene's buildings and the gameplay camera; without
// either the model stands idle (no list, or no focus to pass on).
GameplayModelRow::Made CreateBuildingModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    // Both the scenes model and the active scene's context may be missing, and either case ends as
    // a null context.
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true) : nullptr;
    // Made in every case, unlike the other gameplay rows here, which can come up empty. The model
    // receives a pointer to the scene context's own building list, not a copy, so that context
    // must outlive the model's use of it.
    return GameplayModelRow::Made::Of(std::make_unique<Gameplay::BuildingModel>(
        context != nullptr ? &context->Buildings() : nullptr, state.FindProvider<Gameplay::IGameplayCameraEvents>()));
}

}  // namespace

// The text names are the keys by which data asks for a class: ProgressablesSettings::ReadFields,
// for example, passes an entry's type name to the registry. Changing a string here therefore
// breaks the data that uses it, even if the C++ class keeps its name. Template arguments after the
// first list the bases under which an object can be requested, as when ReadFields asks for a
// ProgressableSettings and gets a SimpleProgressableSettings.
void RegisterUpgradesTypes(Engine::TypeRegistry& types) {
    types.Register<UpgradableObject>("Tundralis.UpgradableObject");
    types.Register<StatefulObjectWithTimerBehaviour, IStateChangeableObjectBehaviour>(
        "Tundralis.StatefulObjectWithTimerBehaviour");
    types.Register<LightOnFireBehaviour, StatefulObjectWithTimerBehaviour, IStateChangeableObjectBehaviour>(
        "Tundralis.LightOnFireBehaviour");
    types.Register<DefaultLootBoxUpgradableBehaviour, StatefulObjectWithTimerBehaviour, IStateChangeableObjectBehaviour>(
        "Tundralis.DefaultLootBoxUpgradableBehaviour");
    // The whole chain is spelled out, from the direct parent up to the interface, although the
    // parents are registered above with bases of their own. A further subclass needs its full
    // chain too.
    types.Register<LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour, DefaultLootBoxUpgradableBehaviour,
                   StatefulObjectWithTimerBehaviour, IStateChangeableObjectBehaviour>(
        "Tundralis.LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour");
    // A box's authored clip event drops its loot after the claim.
    auto& methods = Engine::MethodRegistry::Global();
    // The method registry is global, while the type registry is passed in. Running this function
    // again, perhaps with another type registry, would otherwise declare the method twice.
    if (methods.Declared(typeid(DefaultLootBoxUpgradableBehaviour)) == nullptr)
        methods.Declare("DropLootBoxItems", &DefaultLootBoxUpgradableBehaviour::DropLootBoxItems);
    types.Register<ProgressBarAnimatedSettings>("Tundralis.ProgressBarAnimatedSettings");
    types.Register<ProgressBarViewAnimated>("Tundralis.ProgressBarViewAnimated");
    types.Register<UpgradableObjectLevel>("Tundralis.UpgradableObjectLevel");
    types.Register<UpgradableBlocker>("Tundralis.UpgradableBlocker");
    types.Register<UpgradableUnlocker>("Tundralis.UpgradableUnlocker");
    types.Register<UpgradableObjectsSettings>("Tundralis.UpgradableObjectsSettings");
    types.Register<ProgressablesSettings>("Tundralis.ProgressablesSettings");
    // This class and the next three are the kinds of entry a progressables list can name. Each has
    // to list ProgressableSettings as a base, because that is the type the list reader requests; a
    // new kind needs the same.
    types.Register<SimpleProgressableSettings, ProgressableSettings>("Tundralis.SimpleProgressableSettings");
    types.Register<NPCProgressableSettings, ProgressableSettings>("Tundralis.NPCProgressableSettings");
    types.Register<ProgressableSettingsWithAbilities, ProgressableSettings>(
        "Tundralis.ProgressableSettingsWithAbilities");
    types.Register<CompanionProgressableSettings, ProgressableSettingsWithAbilities, ProgressableSettings>(
        "Tundralis.CompanionProgressableSettings");
    // The three unlock kinds share one interface, the type in which ProgressablesModel returns
    // unlocked abilities.
    types.Register<UnlockAbilityAction, IProgressableAbilityUnlock>("Tundralis.UnlockAbilityAction");
    types.Register<ModifyAbilityAction, IProgressableAbilityUnlock>("Tundralis.ModifyAbilityAction");
    types.Register<UnlockSpecificEnemyAttack, IProgressableAbilityUnlock>("Tundralis.UnlockSpecificEnemyAttack");
    types.Register<ProgressableComponentSettings>("Tundralis.ProgressableComponentSettings");
    types.Register<ProgressableComponentMeshBasedSettings>("Tundralis.ProgressableComponentMeshBasedSettings");
    types.Register<ProgressableComponentTemplateBasedSettings>("Tundralis.ProgressableComponentTemplateBasedSettings");
    // Both slot kinds name the same base, so either can be requested through it.
    types.Register<ProgressableMeshComponentSlot, ProgressableComponentSlotBase>("Tundralis.ProgressableMeshComponentSlot");
    types.Register<ProgressableComponentSlot, ProgressableComponentSlotBase>("Tundralis.ProgressableComponentSlot");
    types.Register<Progressable>("Tundralis.Progressable");
    types.Register<ProgressableWorkshop>("Tundralis.ProgressableWorkshop");
    // The call passes only a name and a factory, with no row number. The calls are not in row
    // order either: WeaponTraderModel, row 18, comes after BaseLevelUpgradesModel, row 22. The
    // order of these lines is therefore not the order of the rows.
    RegisterGameplayModelRow("UpgradableObjectsModel", CreateUpgradableObjectsModel);
    RegisterGameplayModelRow("ProgressablesModel", CreateProgressablesModel);
    types.Register<BaseLevelUpgradeUnlocksSettings>("Tundralis.BaseLevelUpgradeUnlocksSettings");
    // Five unlock kinds follow that can be requested as IBaseLevelUnlock; a new kind has to name
    // that base as well.
    types.Register<IdleLootOutputSizeModifierUnlock, IBaseLevelUnlock>("Tundralis.IdleLootOutputSizeModifierUnlock");
    types.Register<IdleLootGenerationTimeModifierUnlock, IBaseLevelUnlock>("Tundralis.IdleLootGenerationTimeModifierUnlock");
    types.Register<LootDeliveryTimeModifierUnlock, IBaseLevelUnlock>("Tundralis.LootDeliveryTimeModifierUnlock");
    types.Register<UpgradableObjectIncreaseLevelUnlock, IBaseLevelUnlock>("Tundralis.UpgradableObjectIncreaseLevelUnlock");
    types.Register<StateChangeableObjectForceMaxStateUnlock, IBaseLevelUnlock>(
        "Tundralis.StateChangeableObjectForceMaxStateUnlock");
    types.Register<StatefullObjectsSettings>("Tundralis.StatefullObjectsSettings");
    types.Register<SceneStateChangableObject>("Tundralis.SceneStateChangableObject");
    // Lists both spawn interfaces, so the entity can be requested as either.
    types.Register<StateChangableObjectEntity, EntitiesSpawnSystem::ISimpleObjectSpawnable,
                   EntitiesSpawnSystem::ISpawnableEntity>("Tundralis.StateChangableObjectEntity");
    RegisterGameplayModelRow("BaseLevelUpgradesModel", CreateBaseLevelUpgradesModel);
    RegisterPersistentModelStep(PersistentModelStep::Routine("BaseLevelUpgradesInfoModel", CreateBaseLevelUpgradesInfoModel));
    RegisterPersistentModelStep(PersistentModelStep::Routine("WeaponTraderInfoModel", CreateWeaponTraderInfoModel));
    // CreatePerksModel looks up the inventory and settings models in the holder, so both must be
    // there before this step runs; otherwise it yields no model.
    RegisterPersistentModelStep(PersistentModelStep::Routine("PerksModel", CreatePerksModel));
    types.Register<PerksSettings>("Tundralis.PerksSettings");
    types.Register<WeaponsVisibilityController>("Tundralis.WeaponsVisibilityController");
    RegisterGameplayModelRow("WeaponTraderModel", CreateWeaponTraderModel);
    // The strings of these three classes include the Gameplay namespace, unlike those of the
    // classes registered directly under Tundralis.
    types.Register<Gameplay::Building>("Tundralis.Gameplay.Building");
    types.Register<Gameplay::BuildingEntrance>("Tundralis.Gameplay.BuildingEntrance");
    types.Register<Gameplay::BuildingExit>("Tundralis.Gameplay.BuildingExit");
    RegisterGameplayModelRow("BuildingModel", CreateBuildingModel);
    RegisterUpgradesHostCalls();
    // Skip-time and the weapon trader screen register their own classes, into the same registry
    // that was passed in here.
    RegisterSkipTimeTypes(types);
    UI::RegisterWeaponTraderScreen(types);
    types.Register<UpgradeObjectGoWindow>("Tundralis.UpgradeObjectGoWindow");
    types.Register<ApplyItemsView>("Tundralis.ApplyItemsView");
    types.Register<ItemView>("Tundralis.ItemView");
    types.Register<ItemsForAdView>("Tundralis.ItemsForAdView");
    // Takes no registry argument, so whatever it registers does not go through `types`. The same
    // holds for the other row and screen calls below.
    RegisterUpgradeObjectRow();
    types.Register<ProgressableUpgradeGoWindow>("Tundralis.ProgressableUpgradeGoWindow");
    types.Register<ProgressableUpgradeAvailableView>("Tundralis.ProgressableUpgradeAvailableView");
    types.Register<ProgressableUpgradeProgressView>("Tundralis.ProgressableUpgradeProgressView");
    types.Register<ProgressableUpgradeCompletedView>("Tundralis.ProgressableUpgradeCompletedView");
    types.Register<ProgressableTypeViewBase>("Tundralis.ProgressableTypeViewBase");
    types.Register<ProgressableTypeView>("Tundralis.ProgressableTypeView");
    // Names ProgressableTypeView as its base, so a companion view can be used where the plain view
    // is requested.
    types.Register<CompanionProgressableTypeView, ProgressableTypeView>("Tundralis.CompanionProgressableTypeView");
    RegisterProgressableUpgradeRow();
    types.Register<ThermoSuitUpgradeWorldWindow>("Tundralis.ThermoSuitUpgradeWorldWindow");
    types.Register<ThermoSuitUpgradeAvailableView>("Tundralis.ThermoSuitUpgradeAvailableView");
    RegisterThermoSuitRow();
    RegisterBaseLevelUpgradesTraderScreen();
}

}  // namespace Tundralis
