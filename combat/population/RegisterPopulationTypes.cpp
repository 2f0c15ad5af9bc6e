/*
 * Registers classes by string name in the type registry, then the gameplay model rows with the
 * factories that build them. Each factory receives the rows state, takes from it what its model
 * needs and hands the new model over in a unique pointer. A missing collaborator does not stop a
 * factory here, with one exception: the combat row makes nothing without a character.
 * Collaborators are looked up while the factory runs, so what a model gets depends on what the
 * state can offer at that moment.
 */
#include "combat/population/RegisterPopulationTypes.h"

#include <memory>

#include "combat/enemies/WolfPackMember.h"
#include "combat/IEnemiesCombatModel.h"
#include "combat/IEnemiesVisibility.h"
#include "combat/player/CharacterCombatModel.h"
#include "combat/player/GunView.h"
#include "combat/population/CombatDummy.h"
#include "combat/population/CombatDummyDamagablePart.h"
#include "combat/population/DefenseObject.h"
#include "combat/population/DefenseObjectsSettings.h"
#include "combat/population/EnemiesAreasModel.h"
#include "combat/population/EnemiesHordeModel.h"
#include "combat/population/EnemiesWavesModel.h"
#include "combat/population/EnemiesWavesSettings.h"
#include "combat/population/EnemiesWavesTest.h"
#include "combat/population/EnemiesWithOverridesAreaBehavior.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/EnemyHordeAreaBehavior.h"
#include "combat/population/HordeDestinationZoneWithInteraction.h"
#include "combat/population/HordeDestinationZoneWithTraversingEnd.h"
#include "combat/population/LoopAttackOnTraversingBlocked.h"
#include "combat/population/ObjectDefenseModel.h"
#include "combat/population/WolfPackAreaBehavior.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterSettings.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/IGatheringFeedbackViews.h"
#include "sdk/device/HapticModel.h"
#include "spine/connection/GameplayTime.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/remote/EnemiesRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/IEnemyHealthBars.h"

namespace Tundralis {

namespace {

// Row 29: the avatar of the active gameplay scene and whatever of its collaborators the state has.
GameplayModelRow::Made CreateCharacterCombatModel(GameplayRowsState& state) {
    using namespace Gameplay;
    // The way to the character goes from the scenes model to the active scene's context and then
    // to the component it names. Each step passes a null on, so one check after the chain is
    // enough.
    auto* scenes = state.Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(false) : nullptr;
    Engine::Component* named = context != nullptr ? context->Character() : nullptr;
    // The context may name the Character itself or some other component. The first is simply cast;
    // the second is asked for a Character component.
    Character* character = named == nullptr ? nullptr
                           : dynamic_cast<Character*>(named) != nullptr ? static_cast<Character*>(named)
                                                                         : named->GetComponent<Character>();
    // An empty result means no combat model. This has to come before the collaborators are filled,
    // because the character is dereferenced for its animation.
    if (character == nullptr) return {};
    CharacterCombatModel::Collaborators c;
    c.character = character;
    // Null when the character's animation component is of another class, so the model can be built
    // without one.
    c.animation = dynamic_cast<CharacterAnimation*>(character->AnimationComponent());
    c.gathering = state.FindOwnProvider<CharacterGatheringModel>();
    // The equipment is reached through the inventory and stays unset without it, or is null when
    // the manager is of another class.
    if (auto* inventory = state.FindProvider<InventoryModel>())
        c.equipment = dynamic_cast<EquipmentManager*>(inventory->EquipmentManager());
    c.spawn = state.FindOwnProvider<EntitiesSpawnSystem::EntitiesSpawnModel>();
    c.enemies = state.FindOwnProvider<Enemies::IEnemiesCombatModel>();
    c.visibility = state.FindOwnProvider<Enemies::IEnemiesVisibility>();
    c.views = state.FindOwnProvider<UI::IGatheringFeedbackViews>();
    c.healthBars = state.FindOwnProvider<UI::IEnemyHealthBars>();
    c.worldSpaceUI = state.FindOwnProvider<UI::WorldSpaceUIModel>();
    c.effects = state.FindOwnProvider<IVisualEffects>();
    c.camera = state.FindOwnProvider<GameplayCameraModel>();
    c.haptic = state.FindProvider<HapticModel>();
    c.interaction = state.FindOwnProvider<CharacterInteractionModel>();
    if (auto* settings = state.Get<SettingsModel>(true)) {
        // The remote part is read only after HasRemote; otherwise the combat settings keep their
        // default. The local layer mask below does not depend on it.
        if (settings->HasRemote()) c.combat = settings->Remote().Combat();
        if (const auto* characterSettings = settings->Local().Character<CharacterSettings>())
            c.shootThroughLayerMask = characterSettings->ShootThroughLayerMask();
    }
    // Passed as a function so that the model reads the current gameplay time at each call, not the
    // time at which it was created.
    c.clock = [] { return GameplayTime::Now(); };
    return GameplayModelRow::Made::Of(std::make_unique<CharacterCombatModel>(std::move(c)));
}

// Row 79 of the base-building episodes: the waves of the active scene's settings asset.
GameplayModelRow::Made CreateEnemiesWavesModel(GameplayRowsState& state) {
    using namespace Gameplay::Enemies;
    // Unlike the combat row, this one always yields a model, even when the scene, the settings or
    // the providers are missing.
    WaveSystem::EnemiesWavesModel::Collaborators c;
    auto* scenes = state.Get<ScenesModel>(true);
    auto* context =
        scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::SceneWithEntitiesContext>(false) : nullptr;
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    // The waves asset is loaded only when the active scene has a context of the right kind, that
    // context names an asset and a catalogue exists. Otherwise the handle and the settings pointer
    // stay at their defaults.
    if (context != nullptr && !context->WavesSettings().empty() && catalogue != nullptr) {
        c.settingsHandle = catalogue->LoadAsset<WaveSystem::EnemiesWavesSettings>(context->WavesSettings());
        // The pointer is taken from the handle's result, so both are put in the collaborators and
        // move into the model together. An invalid handle leaves the pointer unset.
        if (c.settingsHandle.IsValid()) c.settings = c.settingsHandle.ResultAs<WaveSystem::EnemiesWavesSettings>();
    }
    c.session = state.FindOwnProvider<IGameplaySessionTasks>();
    c.spawn = state.FindOwnProvider<EntitiesSpawnSystem::EntitiesSpawnModel>();
    c.areas = state.FindOwnProvider<Areas::EnemiesAreasModel>();
    if (auto* settings = state.Get<SettingsModel>(true)) {
        // The task number is looked up at each call through the captured pointer, so the settings
        // model must live as long as this callback may be used. The last task number below is
        // instead read once: if it is 40 now and 45 later, the model was still given 40.
        c.absoluteTaskNumber = [settings](std::string_view guid) { return settings->GetAbsoluteTaskNumber(guid); };
        c.absoluteLastTaskNumber = settings->GetAbsoluteLastTaskNumber();
        // The autokill callback is set only when the remote settings have an enemies part. It asks
        // for the minutes at each call, so a changed value is seen, but the captured enemies
        // settings must outlive it.
        if (settings->HasRemote())
            if (const EnemiesRemoteSettings* enemies = settings->Remote().Enemies())
                c.autokillMinutes = [enemies] { return enemies->TimeAfterWaveEnemyWillBeAutokilled(); };
    }
    return GameplayModelRow::Made::Of(std::make_unique<WaveSystem::EnemiesWavesModel>(std::move(c)));
}

}  // namespace

// The strings are the keys by which the classes are registered, so renaming a C++ class does not
// require a new string, while changing a string changes the key.
void RegisterPopulationTypes(Engine::TypeRegistry& types) {
    using namespace Gameplay::Enemies;
    types.Register<CombatDummy, ICombatTarget>("Tundralis.Gameplay.Enemies.CombatDummy");
    types.Register<CombatDummyHeadDamagable, IDamageablePart>("Tundralis.Gameplay.Enemies.CombatDummyHeadDamagable");
    types.Register<CombatDummyMainDamagable, IDamageablePart>("Tundralis.Gameplay.Enemies.CombatDummyMainDamagable");
    types.Register<WolfPackMember>("Tundralis.Gameplay.Enemies.WolfPackMember");
    types.Register<Areas::EnemyArea, Gameplay::IEnemyArea>("Tundralis.Gameplay.Enemies.Areas.EnemyArea");
    types.Register<Areas::EnemiesWithOverridesAreaBehavior, Areas::IEnemyAreaBehavior>(
        "Tundralis.Gameplay.Enemies.Areas.EnemiesWithOverridesAreaBehavior");
    types.Register<Areas::WolfPackAreaBehavior, Areas::IEnemyAreaBehavior>(
        "Tundralis.Gameplay.Enemies.Areas.WolfPackAreaBehavior");
    types.Register<Areas::EnemyHordeAreaBehavior, Areas::IEnemyAreaBehavior>(
        "Tundralis.Gameplay.Enemies.Areas.EnemyHordeAreaBehavior");
    // The plain zone and its two arrival variants are listed; the class between them, which only
    // adds the event, is not.
    types.Register<Areas::HordeDestinationZone>("Tundralis.Gameplay.Enemies.Areas.HordeDestinationZone");
    types.Register<Areas::HordeDestinationZoneWithInteraction>(
        "Tundralis.Gameplay.Enemies.Areas.HordeDestinationZoneWithInteraction");
    types.Register<Areas::HordeDestinationZoneWithTraversingEnd>(
        "Tundralis.Gameplay.Enemies.Areas.HordeDestinationZoneWithTraversingEnd");
    // The registered name does not have to follow the C++ namespace: this class is declared in
    // Enemies, while its string has Areas as well. Neither can be derived from the other.
    types.Register<LoopAttackOnTraversingBlocked>("Tundralis.Gameplay.Enemies.Areas.LoopAttackOnTraversingBlocked");
    types.Register<Gameplay::GunView>("Tundralis.Gameplay.GunView");
    types.Register<Gameplay::DefenseObject>("Tundralis.Gameplay.DefenseObject");
    types.Register<DefenseObjectsSettings>("Tundralis.DefenseObjectsSettings");
    types.Register<WaveSystem::EnemiesWavesSettings>(
        "Tundralis.Gameplay.Enemies.WaveSystem.EnemiesWavesSettings");
    types.Register<WaveSystem::EnemiesWavesTest>("Tundralis.Gameplay.Enemies.WaveSystem.EnemiesWavesTest");

    // The factory is handed over as a function and is not called here, so no scene or character
    // has to exist at registration.
    RegisterGameplayModelRow("CharacterCombatModel", CreateCharacterCombatModel);
    // Row 33: the areas of the scene, and those chunks register.
    RegisterGameplayModelRow("EnemiesAreasModel", [](GameplayRowsState& state) {
        return GameplayModelRow::Made::Of(std::make_unique<Areas::EnemiesAreasModel>(
            static_cast<IModelsHolder&>(state), state.Get<EntitiesSpawnSystem::EntitiesSpawnModel>(true)));
    });
    // Row 38: the hordes, on the enemies' on-screen test.
    RegisterGameplayModelRow("EnemiesHordeModel", [](GameplayRowsState& state) {
        return GameplayModelRow::Made::Of(
            std::make_unique<EnemiesHordeModel>(state.FindOwnProvider<IEnemiesVisibility>()));
    });
    RegisterGameplayModelRow("EnemiesWavesModel", CreateEnemiesWavesModel);
    // This row ignores the state: the model starts empty and learns of its buildings later,
    // through StartDefense or AddObject.
    RegisterGameplayModelRow("ObjectDefenseModel", [](GameplayRowsState&) {
        return GameplayModelRow::Made::Of(std::make_unique<Gameplay::ObjectDefenseModel>());
    });
}

}  // namespace Tundralis
