/*
 * Ties the combat classes to the string type names data refers to them by, and supplies the
 * factories that build the combat models of a gameplay scene. RegisterCombatTypes is the way in:
 * it fills the given type registry, passes six factories on as named model rows without running
 * them, and hands the same registry to the population, sniper and mini-game registrations. Each
 * factory looks up what its model needs in GameplayRowsState, so what it finds depends on which
 * rows and providers are there when it runs. Two factories return an empty result when a model
 * they cannot do without is absent; the other four build their model regardless and pass on null
 * where a lookup gave nothing.
 */
#include "combat/RegisterCombatTypes.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "combat/enemies/BlockableNavmeshMover.h"
#include "combat/enemies/BlockablePathMover.h"
#include "combat/enemies/DestructibleForEnemy.h"
#include "combat/enemies/EnemiesPool.h"
#include "combat/enemies/EnemiesSettings.h"
#include "combat/enemies/EnemiesVisualPresetsSettings.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyClimbBehaviour.h"
#include "combat/enemies/EnemyDamagablePart.h"
#include "combat/enemies/EnemyIdleInteruptBehaviour.h"
#include "combat/enemies/EnemyInteraction.h"
#include "combat/enemies/EnemyInteractionModel.h"
#include "combat/enemies/EnemyLineOfSightComponent.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "combat/enemies/EnemyRagdoll.h"
#include "combat/enemies/EnemySettingOverrides.h"
#include "combat/enemies/EnemySettings.h"
#include "combat/enemies/EnemySimpleMovementBehavior.h"
#include "combat/enemies/EnemySittingBehaviour.h"
#include "combat/enemies/EnemySnowInteractionBehaviour.h"
#include "combat/enemies/EnemySounds.h"
#include "combat/enemies/EnemyTraversingBehavior.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "combat/enemies/LeggedEnemyAnimation.h"
#include "combat/enemies/SoundWavesDetectorModel.h"
#include "combat/enemies/SoundWaveSource.h"
#include "combat/enemies/tasks/RegisterEnemyTreeTasks.h"
#include "combat/enemies/WolfAnimation.h"
#include "combat/enemies/WolfSounds.h"
#include "combat/player/AoeIndicator.h"
#include "combat/player/CombatHitViews.h"
#include "combat/player/HealthProgressBarView.h"
#include "combat/player/RangeIndicator.h"
#include "combat/player/ReceivedDamageView.h"
#include "combat/player/TrackingTextPanel.h"
#include "combat/population/EnemiesAutoAgroTrigger.h"
#include "combat/population/EnemiesCombatModel.h"
#include "combat/population/EnemiesDropModel.h"
#include "combat/population/EnemiesDropSettings.h"
#include "combat/population/EnemiesVisibilityModel.h"
#include "combat/population/RegisterPopulationTypes.h"
#include "combat/range/RegisterMiniGameTypes.h"
#include "combat/sniper/RegisterSniperTypes.h"
#include "combat/spawn/ComponentEventDrivenEntitySpawnHandler.h"
#include "combat/spawn/EnemiesSpawnResolver.h"
#include "combat/spawn/EnemySpawnOverrides.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/EntitySpawnParams.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/ISpawnEntityParam.h"
#include "combat/spawn/SimpleMultipleTypePool.h"
#include "combat/spawn/SimpleMultipleTypePoolSettings.h"
#include "combat/spawn/SpawnableCollectablesSpawnResolver.h"
#include "combat/spawn/StateChangeableObjectsSpawnResolver.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "items/catalogue/IVisualEffects.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/IPerkStats.h"
#include "sdk/device/HapticModel.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/spawn/EntitySubType.h"
#include "spine/spawn/LootCache.h"
#include "spine/spawn/SimpleObjectType.h"
#include "world/camera/GameplayCameras.h"

namespace Tundralis {

namespace {

using namespace EntitiesSpawnSystem;

// Row 12: the points of the active scene context, when it is one with entities.
GameplayModelRow::Made CreateEntitiesSpawnModel(GameplayRowsState& state) {
    // Both lookups may give null. The settings chain below turns a missing settings model into
    // null settings, so the one check after it covers a missing model and a missing asset alike.
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* scenes = state.Get<ScenesModel>(true);
    const auto* settings = settingsModel != nullptr
                               ? settingsModel->Local().FactorySettings<EntitiesSpawnResolversFactorySettings>()
                               : nullptr;
    // The model takes the settings by reference and asks the scenes model for the current scene,
    // so neither can be absent. The empty result means this row has no model, and the enemy
    // interaction row, which looks the spawn model up, must cope with that.
    if (settings == nullptr || scenes == nullptr) return {};
    std::vector<EntitySpawnPoint*> points;
    // A context of another kind, or none at all, leaves the list empty and the model is still
    // built. The dynamic_cast drops null references as well as points of other classes: from three
    // entries, one null and one of a different class, a single pointer is kept.
    if (auto* context = scenes->TryGetActiveSceneContext<Gameplay::SceneWithEntitiesContext>(true))
        for (const auto& point : context->ExistingEntitiesSpawnPoints())
            if (auto* spawnPoint = dynamic_cast<EntitySpawnPoint*>(point.Get())) points.push_back(spawnPoint);
    // The points go in as raw pointers to scene components, so this list owns none of them. The
    // state is handed over as the plain models holder, and the scene is the current one even when
    // its context had no entities.
    return GameplayModelRow::Made::Of(std::make_unique<EntitiesSpawnModel>(static_cast<IModelsHolder&>(state), *settings,
                                                                           scenes->CurrentScene(), points));
}

// Row 64: every enemy's interaction reports, over the spawn model.
GameplayModelRow::Made CreateEnemyInteractionModel(GameplayRowsState& state) {
    // Unlike the combat and visibility rows, which accept a null spawn model, this one passes it
    // by reference and so has to stop here when there is none.
    auto* spawnModel = state.Get<EntitiesSpawnModel>(true);
    if (spawnModel == nullptr) return {};
    return GameplayModelRow::Made::Of(std::make_unique<Gameplay::Enemies::EnemyInteractionModel>(*spawnModel));
}

// Finds the player's Character by way of the active gameplay scene context. Each step tolerates
// null from the one before it, so a missing scenes model, a context of another kind or a context
// without a character view all end in null, which the caller stores as it is.
Gameplay::Character* SceneCharacter(ScenesModel* scenes) {
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true) : nullptr;
    Engine::Component* view = context != nullptr ? context->Character() : nullptr;
    if (view == nullptr) return nullptr;
    // The context hands out a general component. It may be the Character itself, or another
    // component on the same object, so the cast is tried first and the object is searched only
    // when the cast fails.
    if (auto* character = dynamic_cast<Gameplay::Character*>(view)) return character;
    return view->GetGameObject()->GetComponent<Gameplay::Character>();
}

// Row 3: the scene's sound-wave sources.
GameplayModelRow::Made CreateSoundWavesDetectorModel(GameplayRowsState& state) {
    // The scenes model is passed on unchecked, null included, so this row yields a detector in
    // either case.
    return GameplayModelRow::Made::Of(
        std::make_unique<Gameplay::SoundWaveDetection::SoundWavesDetectorModel>(state.Get<ScenesModel>(true)));
}

// Row 26: the enemy population; made after the spawn model (row 12) and the sound waves (row 3).
GameplayModelRow::Made CreateEnemiesCombatModel(GameplayRowsState& state) {
    // The collaborators are gathered as pointers and none is checked here, so this row builds its
    // model even when some are null. A new collaborator that the model cannot do without would
    // need its own early return, as in the spawn model row.
    Gameplay::Enemies::EnemiesCombatModel::Collaborators c;
    c.spawnModel = state.FindOwnProvider<EntitiesSpawnModel>();
    c.worldSpaceUI = state.FindOwnProvider<UI::WorldSpaceUIModel>();
    c.visualEffects = state.FindProvider<Gameplay::IVisualEffects>();
    c.haptics = state.Get<HapticModel>(true);
    c.perks = state.FindProvider<IPerkStats>();
    // Filled only if the sound waves row was made before this one; the same holds for the spawn
    // model above. That is why both rows have to come earlier.
    c.soundWaves = state.FindOwnProvider<Gameplay::SoundWaveDetection::SoundWavesDetectorModel>();
    c.settings = state.Get<SettingsModel>(true);
    // Read once, when the row is made: this is the character of the scene context active at that
    // moment.
    c.character = SceneCharacter(state.Get<ScenesModel>(true));
    return GameplayModelRow::Made::Of(std::make_unique<Gameplay::Enemies::EnemiesCombatModel>(c));
}

// Row 27: which enemies are on screen, over the scene's main gameplay camera.
GameplayModelRow::Made CreateEnemiesVisibilityModel(GameplayRowsState& state) {
    // The camera is reached through scenes model, scene context, cameras component and the
    // GameplayCameras on that component's object. A null at one step carries through to the end,
    // so the model is built with a null camera instead of the row being left empty.
    auto* scenes = state.Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true) : nullptr;
    Engine::Component* cameras = context != nullptr ? context->Cameras() : nullptr;
    auto* gameplayCameras = cameras != nullptr ? cameras->GetGameObject()->GetComponent<Gameplay::GameplayCameras>() : nullptr;
    return GameplayModelRow::Made::Of(std::make_unique<Gameplay::Enemies::EnemiesVisibilityModel>(
        state.FindOwnProvider<EntitiesSpawnModel>(), gameplayCameras != nullptr ? gameplayCameras->Main() : nullptr));
}

// Row 28: what killed enemies drop.
GameplayModelRow::Made CreateEnemiesDropModel(GameplayRowsState& state) {
    // make_unique deduces its argument types, so the cast makes the constructor receive a models
    // holder reference and not the wider rows state.
    return GameplayModelRow::Made::Of(
        std::make_unique<Gameplay::Enemies::EnemiesDropModel>(static_cast<IModelsHolder&>(state)));
}

}  // namespace

// Fills the registry group by group, then hands over the model rows and the remaining combat
// registrations. The strings are the keys a class is found by, so they have to match the content
// that names them: renaming a C++ class is harmless as long as its string stays the same, while
// changing the string makes a different key. The compiler checks the class names here but not the
// strings.
void RegisterCombatTypes(Engine::TypeRegistry& types) {
    // World-space UI models made from now on show hit targets' numbers and bars.
    UI::RegisterCombatHitViews(&Gameplay::CombatHitViews::Instance());
    // The first template argument is the class itself. Those after it are the interfaces or bases
    // it is declared under, as with IEntitySpawnPoint here.
    types.Register<EntitySpawnPoint, Gameplay::IEntitySpawnPoint>("Tundralis.EntitiesSpawnSystem.EntitySpawnPoint");
    types.Register<EntitiesSpawnResolversFactorySettings>(
        "Tundralis.EntitiesSpawnSystem.EntitiesSpawnResolversFactorySettings");
    // The types from here to LootCrate name what can be spawned.
    // IEntitiesSpawnModel::SpawnSingleEntity takes its entity type and sub-type as registered
    // names in plain strings, so a new kind needs its line here before it can be asked for by
    // name.
    types.Register<EntitySubType>("Tundralis.EntitiesSpawnSystem.EntitySubType");
    types.Register<EnemyType>("Tundralis.EntitiesSpawnSystem.EnemyType");
    types.Register<WolfEnemyStupid>("Tundralis.EntitiesSpawnSystem.WolfEnemyStupid");
    types.Register<WolfEnemyNormal>("Tundralis.EntitiesSpawnSystem.WolfEnemyNormal");
    types.Register<WolfEnemyCorrupted>("Tundralis.EntitiesSpawnSystem.WolfEnemyCorrupted");
    types.Register<StupidEnemy>("Tundralis.EntitiesSpawnSystem.StupidEnemy");
    types.Register<FeralEnemy>("Tundralis.EntitiesSpawnSystem.FeralEnemy");
    types.Register<SimpleObjectType>("Tundralis.EntitiesSpawnSystem.SimpleObjectType");
    types.Register<LootCache>("Tundralis.EntitiesSpawnSystem.LootCache");
    types.Register<LootCrate>("Tundralis.EntitiesSpawnSystem.LootCrate");
    // The spawn parameters each list both ISpawnEntityParam and IEntityBehaviourParam. They too
    // are named by string in a spawn request, in its list of parameter types.
    types.Register<WanderingEnemy, ISpawnEntityParam, IEntityBehaviourParam>("Tundralis.EntitiesSpawnSystem.WanderingEnemy");
    types.Register<SittingEnemy, ISpawnEntityParam, IEntityBehaviourParam>("Tundralis.EntitiesSpawnSystem.SittingEnemy");
    types.Register<DiggableLootCache, ISpawnEntityParam, IEntityBehaviourParam>(
        "Tundralis.EntitiesSpawnSystem.DiggableLootCache");
    types.Register<LockedChest, ISpawnEntityParam, IEntityBehaviourParam>("Tundralis.EntitiesSpawnSystem.LockedChest");
    types.Register<ExcludeWolfFromPackParam, ISpawnEntityParam, IEntityBehaviourParam>(
        "Tundralis.EntitiesSpawnSystem.ExcludeWolfFromPackParam");
    types.Register<EnemyTheme_Military_Param, ISpawnEntityParam, IEntityBehaviourParam>(
        "Tundralis.EntitiesSpawnSystem.EnemyTheme_Military_Param");
    // A resolver takes two calls: one for its name and interface, one for the constructor it can
    // be created through.
    types.Register<EnemiesSpawnResolver, IEntitySpawnResolver>("Tundralis.EntitiesSpawnSystem.EnemiesSpawnResolver");
    // The type_identity is an empty tag that carries the constructor's parameter list at compile
    // time; no tuple is ever built. Here it says one argument, a pointer to the models holder. A
    // resolver whose constructor takes something else needs a different tuple.
    types.RegisterConstructor<EnemiesSpawnResolver, IEntitySpawnResolver>(
        std::type_identity<std::tuple<IModelsHolder*>>{});
    types.Register<SpawnableCollectablesSpawnResolver, IEntitySpawnResolver>(
        "Tundralis.EntitiesSpawnSystem.SpawnableCollectablesSpawnResolver");
    types.RegisterConstructor<SpawnableCollectablesSpawnResolver, IEntitySpawnResolver>(
        std::type_identity<std::tuple<IModelsHolder*>>{});
    types.Register<StateChangeableObjectsSpawnResolver, IEntitySpawnResolver>(
        "Tundralis.EntitiesSpawnSystem.StateChangeableObjectsSpawnResolver");
    types.RegisterConstructor<StateChangeableObjectsSpawnResolver, IEntitySpawnResolver>(
        std::type_identity<std::tuple<IModelsHolder*>>{});
    // The pool class and its settings asset are separate entries, and neither is declared under a
    // further interface.
    types.Register<SimpleMultipleTypePool>("Tundralis.EntitiesSpawnSystem.SimpleMultipleTypePool");
    types.Register<SimpleMultipleTypePoolSettings>("Tundralis.EntitiesSpawnSystem.SimpleMultipleTypePoolSettings");

    using namespace Gameplay::Enemies;
    // The using directive above holds from here to the end of the function, which is why the enemy
    // classes appear without their namespace while their strings spell it out in full.
    types.Register<EnemiesSettings>("Tundralis.Gameplay.Enemies.EnemiesSettings");
    types.Register<EnemySettings>("Tundralis.Gameplay.Enemies.EnemySettings");
    types.Register<WanderingEnemySettings>("Tundralis.Gameplay.Enemies.WanderingEnemySettings");
    types.Register<WolfSettings>("Tundralis.Gameplay.Enemies.WolfSettings");
    // Enemy and Wolf each spell out the same three interfaces. An interface added to one line has
    // to be added to the other by hand if both are to declare it.
    types.Register<Enemy, ISpawnableEntity, ICombatTarget, Gameplay::ICameraFocusable>("Tundralis.Gameplay.Enemies.Enemy");
    types.Register<Wolf, ISpawnableEntity, ICombatTarget, Gameplay::ICameraFocusable>("Tundralis.Gameplay.Enemies.Wolf");
    types.Register<EnemyPathfindingBehaviour>("Tundralis.Gameplay.Enemies.EnemyPathfindingBehaviour");
    types.Register<EnemyInteraction>("Tundralis.Gameplay.Enemies.EnemyInteraction");
    types.Register<EnemyLineOfSightComponent>("Tundralis.Gameplay.Enemies.EnemyLineOfSightComponent");
    types.Register<EnemyViewHandler>("Tundralis.Gameplay.Enemies.EnemyViewHandler");
    types.Register<EnemyAnimation>("Tundralis.Gameplay.Enemies.EnemyAnimation");
    types.Register<LeggedEnemyAnimation>("Tundralis.Gameplay.Enemies.LeggedEnemyAnimation");
    types.Register<WolfAnimation>("Tundralis.Gameplay.Enemies.WolfAnimation");
    // Clip event receivers are declared per animation class, apart from the type entries: these
    // calls take no registry. An animation class that receives clip events therefore needs a line
    // in both places.
    EnemyAnimation::DeclareClipEventReceivers();
    LeggedEnemyAnimation::DeclareClipEventReceivers();
    WolfAnimation::DeclareClipEventReceivers();
    // The behaviour tree tasks go into the same registry, but their list is kept with the tasks.
    RegisterEnemyTreeTasks(types);
    types.Register<EnemySimpleMovementBehavior>("Tundralis.Gameplay.Enemies.EnemySimpleMovementBehavior");
    types.Register<EnemyClimbBehaviour>("Tundralis.Gameplay.Enemies.EnemyClimbBehaviour");
    types.Register<EnemyTraversingBehavior>("Tundralis.Gameplay.Enemies.EnemyTraversingBehavior");
    // The wandering and sitting behaviours are also declared under a setup interface of their own,
    // unlike the movement behaviours around them.
    types.Register<EnemyWanderingBehaviour, IEnemyWanderingSetup>("Tundralis.Gameplay.Enemies.EnemyWanderingBehaviour");
    types.Register<EnemyIdleInteruptBehaviour>("Tundralis.Gameplay.Enemies.EnemyIdleInteruptBehaviour");
    types.Register<EnemySittingBehaviour, IEnemySittingSetup>("Tundralis.Gameplay.Enemies.EnemySittingBehaviour");
    types.Register<DestructibleForEnemy>("Tundralis.Gameplay.Enemies.DestructibleForEnemy");
    types.Register<EnemySnowInteractionBehaviour>("Tundralis.Gameplay.Enemies.EnemySnowInteractionBehaviour");
    // Both movers share IBlockableUpdate, so code that knows only that interface can deal with
    // either.
    types.Register<BlockableNavmeshMover, IBlockableUpdate>("Tundralis.Gameplay.Enemies.BlockableNavmeshMover");
    types.Register<BlockablePathMover, IBlockableUpdate>("Tundralis.Gameplay.Enemies.BlockablePathMover");
    types.Register<EnemiesVisualPresetsSettings>("Tundralis.Gameplay.Enemies.EnemiesVisualPresetsSettings");
    types.Register<EnemySounds>("Tundralis.Gameplay.Enemies.EnemySounds");
    // WolfSounds lives in Gameplay and not in Enemies, so both its C++ name and its string leave
    // that part out.
    types.Register<Gameplay::WolfSounds>("Tundralis.Gameplay.WolfSounds");
    types.Register<EnemyRagdoll>("Tundralis.Gameplay.Enemies.EnemyRagdoll");
    types.Register<EnemiesPool>("Tundralis.Gameplay.Enemies.EnemiesPool");
    types.Register<EnemiesAutoAgroTrigger>("Tundralis.Gameplay.Enemies.EnemiesAutoAgroTrigger");
    types.Register<EnemiesDropSettings>("Tundralis.Gameplay.Enemies.EnemiesDropSettings");
    // Both drop data classes are declared under EnemiesDropData, which has no entry of its own
    // here. A further kind of drop data follows the same pattern.
    types.Register<EnemiesResourcesDropData, EnemiesDropData>("Tundralis.Gameplay.Enemies.EnemiesResourcesDropData");
    types.Register<EnemiesGemsDropData, EnemiesDropData>("Tundralis.Gameplay.Enemies.EnemiesGemsDropData");
    types.Register<Gameplay::SoundWaveDetection::SoundWaveSource>(
        "Tundralis.Gameplay.SoundWaveDetection.SoundWaveSource");
    types.Register<AoeIndicator>("Tundralis.AoeIndicator");
    // Declared under the interface so that the ring can be used through ICombatRangeIndicator
    // without knowing this class.
    types.Register<Gameplay::RangeIndicator, Gameplay::ICombatRangeIndicator>("Tundralis.Gameplay.RangeIndicator");
    types.Register<UI::TrackingTextPanel>("Tundralis.UI.TrackingTextPanel");
    // World-space elements: their declared chain stops below Component.
    types.Register<Gameplay::HealthProgressBarView, Engine::Component>(
        "Tundralis.Gameplay.HealthProgressBarView");
    types.Register<Gameplay::CharacterHealthProgressBarView, Engine::Component>(
        "Tundralis.Gameplay.CharacterHealthProgressBarView");
    types.Register<Gameplay::EnemyHealthProgressBarView, Engine::Component>(
        "Tundralis.Gameplay.EnemyHealthProgressBarView");
    types.Register<Gameplay::ReceivedDamageView, Engine::Component>(
        "Tundralis.Gameplay.ReceivedDamageView");
    // The spawn point helpers start here. The next four are declared under ISpawnOverride; the
    // event-driven spawns and the health, visual and sounds overrides after them are registered by
    // class alone.
    types.Register<SpawnPointLoadedHandler>("Tundralis.Gameplay.Enemies.SpawnPointLoadedHandler");
    types.Register<EnemySceneSnowInteractionOverride, ISpawnOverride>(
        "Tundralis.Gameplay.Enemies.EnemySceneSnowInteractionOverride");
    types.Register<EnemySittingSpawnOverride, ISpawnOverride>("Tundralis.Gameplay.Enemies.EnemySittingSpawnOverride");
    types.Register<EnemySpecialActionSpawnOverride, ISpawnOverride>(
        "Tundralis.Gameplay.Enemies.EnemySpecialActionSpawnOverride");
    types.Register<EnemyWanderZoneSpawnOverride, ISpawnOverride>("Tundralis.Gameplay.Enemies.EnemyWanderZoneSpawnOverride");
    types.Register<OnAreaUnlockedEntitySpawn>("Tundralis.Gameplay.Enemies.OnAreaUnlockedEntitySpawn");
    // The string repeats the spelling of the class name letter for letter. The spelling is part of
    // the key, so altering it in the string alone would break the match with content that uses it.
    types.Register<OnObjectDestroyedEnitySpawn>("Tundralis.Gameplay.Enemies.OnObjectDestroyedEnitySpawn");
    types.Register<DebugEventDrivenEntitySpawn>("Tundralis.Gameplay.Enemies.DebugEventDrivenEntitySpawn");
    types.Register<EnemyHealthOverride>("Tundralis.Gameplay.Enemies.EnemyHealthOverride");
    types.Register<EnemyVisualOverride>("Tundralis.Gameplay.Enemies.EnemyVisualOverride");
    types.Register<EnemySoundsOverride>("Tundralis.Gameplay.Enemies.EnemySoundsOverride");
    // The general part and the body-part classes each declare IDamageablePart for themselves, so a
    // new hit zone class needs the interface on its own line too.
    types.Register<EnemyDamagablePart, IDamageablePart>("Tundralis.Gameplay.Enemies.EnemyDamagablePart");
    types.Register<EnemyHeadDamagable, IDamageablePart>("Tundralis.Gameplay.Enemies.EnemyHeadDamagable");
    types.Register<EnemyTorsoDamagable, IDamageablePart>("Tundralis.Gameplay.Enemies.EnemyTorsoDamagable");
    types.Register<EnemyArmDamagable, IDamageablePart>("Tundralis.Gameplay.Enemies.EnemyArmDamagable");
    types.Register<EnemyLegDamagable, IDamageablePart>("Tundralis.Gameplay.Enemies.EnemyLegDamagable");
    types.Register<EnemyWholeDamagable, IDamageablePart>("Tundralis.Gameplay.Enemies.EnemyWholeDamagable");
    // Each call pairs a row's name with the factory that fills it; no factory runs here. The calls
    // are not in row order, since row 12 comes before row 3, so do not read the order in which
    // models are made from this list.
    RegisterGameplayModelRow("EntitiesSpawnModel", CreateEntitiesSpawnModel);
    RegisterGameplayModelRow("SoundWavesDetectorModel", CreateSoundWavesDetectorModel);
    RegisterGameplayModelRow("EnemiesCombatModel", CreateEnemiesCombatModel);
    RegisterGameplayModelRow("EnemiesVisibilityModel", CreateEnemiesVisibilityModel);
    RegisterGameplayModelRow("EnemiesDropModel", CreateEnemiesDropModel);
    RegisterGameplayModelRow("EnemyInteractionModel", CreateEnemyInteractionModel);
    // The remaining combat areas add their own types to the same registry, each from its own list.
    RegisterPopulationTypes(types);
    RegisterSniperTypes(types);
    RegisterMiniGameTypes(types);
}

}  // namespace Tundralis
