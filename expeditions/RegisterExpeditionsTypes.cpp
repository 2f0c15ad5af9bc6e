/*
 * Registers the expedition feature in one call. Goal, handler, requirement, chunk and driving
 * types go into the type registry under fixed names, and four model rows are handed over as pairs
 * of name and factory, to be run later with a gameplay state. The factories draw on that state:
 * the driving one gathers its collaborators itself and makes nothing without the character
 * interaction, while the other three pass the whole state to the model's constructor. The hub's
 * types are added last by their own function.
 */
#include "expeditions/RegisterExpeditionsTypes.h"

#include <memory>

#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/chunks/AdventureChunkData.h"
#include "expeditions/chunks/AdventureChunkSavable.h"
#include "expeditions/chunks/ChunkPointOfInterest.h"
#include "expeditions/chunks/ExpeditionChunk.h"
#include "expeditions/chunks/OutOfChunkTriggerPoint.h"
#include "expeditions/chunks/SavingNPCChunkConfig.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DriveVehicleAnimations.h"
#include "expeditions/driving/DriveVehicleEffects.h"
#include "expeditions/driving/DriveVehicleSounds.h"
#include "expeditions/driving/DrivingDestructible.h"
#include "expeditions/driving/DrivingModel.h"
#include "expeditions/driving/DrivingSettings.h"
#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/driving/DrivingStarter.h"
#include "expeditions/driving/DrivingWindow.h"
#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "expeditions/goals/ChunkGoalSettings.h"
#include "expeditions/goals/ChunkGoalsObjectLocker.h"
#include "expeditions/goals/ChunkStateData.h"
#include "expeditions/goals/CinematicChunkGoal.h"
#include "expeditions/goals/CollectedObjectsChunkGoalHandlerData.h"
#include "expeditions/goals/CollectItemChunkGoal.h"
#include "expeditions/goals/CollectItemChunkGoalHandler.h"
#include "expeditions/goals/CollectItemChunkGoalSettings.h"
#include "expeditions/goals/DestroyObjectChunkGoal.h"
#include "expeditions/goals/DestroyObjectChunkGoalSettings.h"
#include "expeditions/goals/DestructiblesChunkGoalHandler.h"
#include "expeditions/goals/EnemiesChunkGoalHandler.h"
#include "expeditions/goals/EnemyHordeChunkDestroyGoalHandler.h"
#include "expeditions/goals/EnemyHordeChunkGoal.h"
#include "expeditions/goals/EnemyHordeChunkGoalHandler.h"
#include "expeditions/goals/EnemyHordeChunkGoalSettings.h"
#include "expeditions/goals/ExpeditionChunkConfig.h"
#include "expeditions/goals/ExpeditionChunkGoalModel.h"
#include "expeditions/goals/ExpeditionCombatStatRequirement.h"
#include "expeditions/goals/ExpeditionGatheringToolRequirement.h"
#include "expeditions/goals/ExpeditionGlobalStatRequirement.h"
#include "expeditions/goals/ExpeditionProgressableObjectRequirement.h"
#include "expeditions/goals/ExpeditionRequirementTypeDataSettings.h"
#include "expeditions/goals/ExpeditionResourceRequirement.h"
#include "expeditions/goals/ExpeditionSegmentContentData.h"
#include "expeditions/goals/ExpeditionSegmentInfoData.h"
#include "expeditions/goals/ExpeditionUpgradableItemLevelRequirement.h"
#include "expeditions/goals/ExpeditionUpgradableObjectRequirement.h"
#include "expeditions/goals/FocusToChunkGoal.h"
#include "expeditions/goals/FocusToChunkGoalHandler.h"
#include "expeditions/goals/FocusToChunkGoalSettings.h"
#include "expeditions/goals/KillEnemiesChunkGoal.h"
#include "expeditions/goals/KillEnemiesChunkGoalSettings.h"
#include "expeditions/goals/LeaveChunkGoal.h"
#include "expeditions/goals/LeaveGoalHandler.h"
#include "expeditions/goals/LeaveGoalSettings.h"
#include "expeditions/goals/NpcInteracionWithCinematicChunkGoalHandler.h"
#include "expeditions/goals/NPCInteractionChunkGoal.h"
#include "expeditions/goals/NPCInteractionChunkGoalHandler.h"
#include "expeditions/goals/NPCInteractionGoalSettings.h"
#include "expeditions/goals/PointOfInterestChunkGoal.h"
#include "expeditions/goals/PointOfInterestChunkGoalHandler.h"
#include "expeditions/goals/PointOfInterestChunkGoalSettings.h"
#include "expeditions/goals/SceneObjectsChunkGoal.h"
#include "expeditions/goals/SceneObjectsChunkGoalHandler.h"
#include "expeditions/goals/SceneObjectsChunkGoalSettings.h"
#include "expeditions/goals/SimpleCinematicChunkGoalHandler.h"
#include "expeditions/goals/SimpleExpeditionReward.h"
#include "expeditions/goals/SniperModeStartChunkGoalHandler.h"
#include "expeditions/goals/SniperModeStartGoal.h"
#include "expeditions/goals/SniperModeStartGoalSettings.h"
#include "expeditions/goals/SpawnedObjectsChunkGoal.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalHandler.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalHandlerData.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalSettings.h"
#include "expeditions/goals/SpawnInfoPerGoalData.h"
#include "expeditions/hub/RegisterHubTypes.h"
#include "expeditions/IDrivingCompanion.h"
#include "expeditions/run/ExpeditionLoaderModel.h"
#include "expeditions/run/ExpeditionModel.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/InputModel.h"
#include "player/destructibles/ItemsDropModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/cinematics/ICharacterCombatSwitch.h"

namespace Tundralis::Gameplay {

namespace {

// Every gameplay state has one; outside an expedition it has no path and does nothing.
GameplayModelRow::Made CreateDrivingModel(GameplayRowsState& state) {
    // Filled step by step and moved into the model at the end. Apart from the interaction, a
    // lookup that finds nothing does not stop the row, so DrivingModel has to cope with
    // collaborators that are absent.
    DrivingModel::Collaborators c;
    c.interaction = state.Get<CharacterInteractionModel>(true);
    // The interaction model is the one required collaborator: without it the row returns an empty
    // Made and the state gets no DrivingModel. Testing it first spares the other lookups.
    if (c.interaction == nullptr) return {};
    c.input = state.Get<InputModel>(true);
    c.movement = state.Get<CharacterMovementModel>(true);
    c.camera = state.Get<GameplayCameraModel>(true);
    c.gathering = state.Get<CharacterGatheringModel>(true);
    // Looked up by interface, not by class, so this code need not know which model in the state
    // provides the combat switch.
    c.combat = state.FindProvider<ICharacterCombatSwitch>();
    c.itemsDrop = state.Get<ItemsDropModel>(true);
    // Without a SettingsModel the field keeps its default. The template argument picks the type
    // under which the local settings return their driving part.
    if (auto* settings = state.Get<SettingsModel>(true)) c.settings = settings->Local().Driving<DrivingSettings>();
    // The spline needs a scenes model and then an active gameplay scene context; if either is
    // absent the field stays unset. The dynamic_cast also gives null when the context holds no
    // spline or an object of another class, so a scene without a driving path ends up here without
    // an error.
    if (auto* scenes = state.Get<ScenesModel>(true))
        if (auto* context = scenes->TryGetActiveSceneContext<GameplaySceneContext>(true))
            c.spline = dynamic_cast<DrivingSpline*>(context->DrivingSpline());
    // The model gets the UI model behind the adapter as it is at this moment, not the adapter
    // itself.
    if (auto* adapter = state.Get<UI::UIModelPersistentAdapter>(true)) c.ui = adapter->GetUIModel();
    // The dog is asked for once, while the model is being made. There are two ways to end up
    // without a companion: no provider in the state, or a provider that returns null because no
    // dog is spawned.
    if (auto* source = state.FindProvider<IDrivingCompanionSource>()) c.companion = source->GetDrivingCompanion();
    // c is moved from here and must not be read afterwards. The new model's ownership passes
    // through the unique_ptr into the Made.
    return GameplayModelRow::Made::Of(std::make_unique<DrivingModel>(std::move(c)));
}

}  // namespace

// The registered name is passed beside the C++ type, not derived from it, so renaming a class
// leaves its name here alone. Changing a string is the risky edit: whatever looks the type up by
// the old name would no longer find it.
void RegisterExpeditionsTypes(Engine::TypeRegistry& types) {
    // Some names carry the assembly after a comma, the way .NET writes an assembly-qualified type
    // name, while others have the bare type name. Keep each entry in the form it has instead of
    // making them uniform.
    types.Register<ChunkStateData>("Tundralis.Gameplay.ChunkStateData, Assembly-CSharp");
    types.Register<ChunkGoalHandlerData>("Tundralis.Gameplay.ChunkGoalHandlerData, Assembly-CSharp");
    // Thirteen goal kinds have a settings type in this block, and each has a RegisterChunkGoal
    // call further down. A new kind needs both entries.
    types.Register<CinematicChunkGoalSettings>("Tundralis.Gameplay.CinematicChunkGoalSettings");
    types.Register<LeaveAreaGoalSettings>("Tundralis.Gameplay.LeaveAreaGoalSettings");
    types.Register<LeaveExpeditionGoalSettings>("Tundralis.Gameplay.LeaveExpeditionGoalSettings");
    types.Register<CollectItemChunkGoalSettings>("Tundralis.Gameplay.CollectItemChunkGoalSettings");
    types.Register<DestroyObjectChunkGoalSettings>("Tundralis.Gameplay.DestroyObjectChunkGoalSettings");
    types.Register<EnemyHordeChunkGoalSettings>("Tundralis.Gameplay.EnemyHordeChunkGoalSettings");
    types.Register<FocusToChunkGoalSettings>("Tundralis.Gameplay.FocusToChunkGoalSettings");
    types.Register<KillEnemiesChunkGoalSettings>("Tundralis.Gameplay.KillEnemiesChunkGoalSettings");
    types.Register<NPCInteractionGoalSettings>("Tundralis.Gameplay.NPCInteractionGoalSettings");
    types.Register<PointOfInterestChunkGoalSettings>("Tundralis.Gameplay.PointOfInterestChunkGoalSettings");
    types.Register<SceneObjectsChunkGoalSettings>("Tundralis.Gameplay.SceneObjectsChunkGoalSettings");
    types.Register<SniperModeStartGoalSettings>("Tundralis.Gameplay.SniperModeStartGoalSettings");
    types.Register<SpawnedObjectsChunkGoalSettings>("Tundralis.Gameplay.SpawnedObjectsChunkGoalSettings");
    // A goal is registered under the GoalTypeName of its settings class, so that name is kept in
    // one place. LeaveAreaChunkGoal, for example, takes it from LeaveAreaGoalSettings. Pairing a
    // goal with the settings of another kind would give it that kind's name.
    RegisterChunkGoal<LeaveAreaChunkGoal>(types, LeaveAreaGoalSettings::GoalTypeName);
    RegisterChunkGoal<CollectItemChunkGoal>(types, CollectItemChunkGoalSettings::GoalTypeName);
    RegisterChunkGoal<SniperModeStartGoal>(types, SniperModeStartGoalSettings::GoalTypeName);
    // Handler names sit directly under Tundralis, without the Gameplay part found in the names of
    // the settings and of the handler data. The prefix therefore cannot be guessed from a
    // neighbouring entry.
    types.Register<SniperModeStartChunkGoalHandler>("Tundralis.SniperModeStartChunkGoalHandler");
    types.Register<CollectItemChunkGoalHandler>("Tundralis.CollectItemChunkGoalHandler");
    types.Register<CollectedObjectsChunkGoalHandlerData>(
        "Tundralis.Gameplay.CollectedObjectsChunkGoalHandlerData, Assembly-CSharp");
    // Leaving an area and leaving the expedition are separate kinds, each with its own settings,
    // goal and handler. A change to one does not reach the other through this registration.
    RegisterChunkGoal<LeaveExpeditionChunkGoal>(types, LeaveExpeditionGoalSettings::GoalTypeName);
    types.Register<LeaveAreaGoalHandler>("Tundralis.LeaveAreaGoalHandler");
    types.Register<LeaveExpeditionGoalHandler>("Tundralis.LeaveExpeditionGoalHandler");
    RegisterChunkGoal<PointOfInterestChunkGoal>(types, PointOfInterestChunkGoalSettings::GoalTypeName);
    types.Register<PointOfInterestChunkGoalHandler>("Tundralis.PointOfInterestChunkGoalHandler");
    // Neither a goal nor a handler by its registration, yet its name lacks the Gameplay part too,
    // unlike the chunk types registered further down.
    types.Register<ChunkPointOfInterest>("Tundralis.ChunkPointOfInterest");
    RegisterChunkGoal<FocusToChunkGoal>(types, FocusToChunkGoalSettings::GoalTypeName);
    types.Register<FocusToChunkGoalHandler>("Tundralis.FocusToChunkGoalHandler");
    RegisterChunkGoal<NPCInteractionChunkGoal>(types, NPCInteractionGoalSettings::GoalTypeName);
    types.Register<NPCInteractionChunkGoalHandler>("Tundralis.NPCInteractionChunkGoalHandler");
    RegisterChunkGoal<DestroyObjectChunkGoal>(types, DestroyObjectChunkGoalSettings::GoalTypeName);
    // Handler classes are not always named after the goal they are listed with:
    // DestroyObjectChunkGoal is followed by DestructiblesChunkGoalHandler, and
    // KillEnemiesChunkGoal by EnemiesChunkGoalHandler.
    types.Register<DestructiblesChunkGoalHandler>("Tundralis.DestructiblesChunkGoalHandler");
    RegisterChunkGoal<SceneObjectsChunkGoal>(types, SceneObjectsChunkGoalSettings::GoalTypeName);
    types.Register<SceneObjectsChunkGoalHandler>("Tundralis.SceneObjectsChunkGoalHandler");
    RegisterChunkGoal<CinematicChunkGoal>(types, CinematicChunkGoalSettings::GoalTypeName);
    // Two handler types follow the cinematic goal, and two follow the enemy horde goal. Goals and
    // handlers are thus not listed one to one, and a goal's name alone does not tell which handler
    // class is meant.
    types.Register<SimpleCinematicChunkGoalHandler>("Tundralis.SimpleCinematicChunkGoalHandler");
    // The spelling inside the string is part of the registered name and has to stay exactly as
    // written, even if the class is renamed.
    types.Register<NpcInteracionWithCinematicChunkGoalHandler>("Tundralis.NpcInteracionWithCinematicChunkGoalHandler");
    RegisterChunkGoal<EnemyHordeChunkGoal>(types, EnemyHordeChunkGoalSettings::GoalTypeName);
    types.Register<EnemyHordeChunkGoalHandler>("Tundralis.EnemyHordeChunkGoalHandler");
    types.Register<EnemyHordeChunkDestroyGoalHandler>("Tundralis.EnemyHordeChunkDestroyGoalHandler");
    RegisterChunkGoal<KillEnemiesChunkGoal>(types, KillEnemiesChunkGoalSettings::GoalTypeName);
    types.Register<EnemiesChunkGoalHandler>("Tundralis.EnemiesChunkGoalHandler");
    types.Register<SpawnInfoPerGoalData>("Tundralis.Gameplay.SpawnInfoPerGoalData, Assembly-CSharp");
    RegisterChunkGoal<SpawnedObjectsChunkGoal>(types, SpawnedObjectsChunkGoalSettings::GoalTypeName);
    types.Register<SpawnedObjectsChunkGoalHandler>("Tundralis.SpawnedObjectsChunkGoalHandler");
    types.Register<SpawnedObjectsChunkGoalHandlerData>(
        "Tundralis.Gameplay.SpawnedObjectsChunkGoalHandlerData, Assembly-CSharp");

    // The second type argument names the interface the requirement is registered with. The seven
    // requirement types here all pass IExpeditionRequirement; a new one entered without it would
    // be registered as its own class only.
    types.Register<ExpeditionResourceRequirement, Expeditions::IExpeditionRequirement>("Tundralis.Gameplay.ExpeditionResourceRequirement");
    types.Register<ExpeditionGatheringToolRequirement, Expeditions::IExpeditionRequirement>("Tundralis.Gameplay.ExpeditionGatheringToolRequirement");
    types.Register<ExpeditionProgressableObjectRequirement, Expeditions::IExpeditionRequirement>("Tundralis.Gameplay.ExpeditionProgressableObjectRequirement");
    types.Register<ExpeditionUpgradableItemLevelRequirement, Expeditions::IExpeditionRequirement>("Tundralis.Gameplay.ExpeditionUpgradableItemLevelRequirement");
    types.Register<ExpeditionGlobalStatRequirement, Expeditions::IExpeditionRequirement>("Tundralis.Gameplay.ExpeditionGlobalStatRequirement");
    types.Register<ExpeditionCombatStatRequirement, Expeditions::IExpeditionRequirement>("Tundralis.Gameplay.ExpeditionCombatStatRequirement");
    types.Register<ExpeditionUpgradableObjectRequirement, Expeditions::IExpeditionRequirement>("Tundralis.Gameplay.ExpeditionUpgradableObjectRequirement");
    types.Register<SimpleExpeditionReward>("Tundralis.Gameplay.SimpleExpeditionReward");
    types.Register<ExpeditionChunkConfig>("Tundralis.Gameplay.ExpeditionChunkConfig");
    types.Register<AdventureChunkConfig>("Tundralis.Gameplay.AdventureChunkConfig");
    types.Register<SavingNPCChunkConfig>("Tundralis.Gameplay.SavingNPCChunkConfig");
    // The name comes from a constant of the class instead of a literal, so other code can use the
    // same string without repeating it.
    types.Register<AdventureChunkData>(AdventureChunkData::TypeName);
    types.Register<ExpeditionChunk>("Tundralis.Gameplay.ExpeditionChunk");
    types.Register<ExpeditionStartingChunk>("Tundralis.Gameplay.ExpeditionStartingChunk");
    types.Register<ExpeditionJointChunk>("Tundralis.Gameplay.ExpeditionJointChunk");
    types.Register<AdventureChunk>("Tundralis.Gameplay.AdventureChunk");
    // A chunk and its config are separate entries: SavingNPCChunk here goes with
    // SavingNPCChunkConfig above. A new chunk kind with a config of its own needs both.
    types.Register<SavingNPCChunk>("Tundralis.Gameplay.SavingNPCChunk");
    types.Register<AdventureChunkSavable>("Tundralis.Gameplay.AdventureChunkSavable");
    types.Register<ChunkGoalsObjectLocker>("Tundralis.Gameplay.ChunkGoalsObjectLocker");
    types.Register<OutOfChunkTriggerPoint>("Tundralis.Gameplay.OutOfChunkTriggerPoint");
    types.Register<ChunkDrivingStartTriggerPoint>("Tundralis.Gameplay.ChunkDrivingStartTriggerPoint");
    types.Register<ExpeditionSegmentInfoData>("Tundralis.Gameplay.ExpeditionSegmentInfoData");
    types.Register<ExpeditionSegmentContentData>("Tundralis.Gameplay.ExpeditionSegmentContentData");
    types.Register<ExpeditionRequirementTypeDataSettings>("Tundralis.Gameplay.ExpeditionRequirementTypeDataSettings");

    types.Register<DrivingSettings>("Tundralis.Gameplay.DrivingSettings");
    // Registered with IDrivingPath as its interface, but CreateDrivingModel casts the scene's
    // object to DrivingSpline itself. A different path class in the scene context would leave the
    // model's spline null.
    types.Register<DrivingSpline, Expeditions::IDrivingPath>("Tundralis.Gameplay.DrivingSpline");
    types.Register<DrivingStarter>("Tundralis.Gameplay.DrivingStarter");
    types.Register<DriveVehicle>("Tundralis.Gameplay.DriveVehicle");
    types.Register<DriveVehicleAnimations>("Tundralis.Gameplay.DriveVehicleAnimations");
    types.Register<DriveVehicleEffects>("Tundralis.Gameplay.DriveVehicleEffects");
    types.Register<DriveVehicleSounds>("Tundralis.Gameplay.DriveVehicleSounds");
    types.Register<DrivingDestructible>("Tundralis.Gameplay.DrivingDestructible");
    types.Register<ContinueDriveWindow>("Tundralis.Gameplay.ContinueDriveWindow");
    types.Register<LeaveExpeditionByVehicleWindow>("Tundralis.Gameplay.LeaveExpeditionByVehicleWindow");
    types.Register<StartDrivingWindow>("Tundralis.Gameplay.StartDrivingWindow");
    // A static call that does not take the registry: registering DriveVehicleAnimations above does
    // not declare its event methods, so this step has to be kept beside it.
    DriveVehicleAnimations::DeclareEventMethods();

    // From here on nothing but the hub call uses the registry. No GameplayRowsState is at hand in
    // this function, so a row passes on only its name and factory, and no model is made yet.
    RegisterGameplayModelRow("DrivingModel", CreateDrivingModel);
    // The expedition state's run: the loader first, then the goals and the
    // running expedition, which subscribe to the loader as they are made.
    RegisterGameplayModelRow("ExpeditionLoaderModel", [](GameplayRowsState& state) {
        // Unlike the driving row, this one has no empty result: the loader is made for whichever
        // state runs the row. The lambda captures nothing and works from the state alone.
        return GameplayModelRow::Made::Of(std::make_unique<ExpeditionLoaderModel>(state));
    });
    // Stays behind the loader's row, because the goal model subscribes to the loader while it is
    // being constructed and needs it to exist by then.
    RegisterGameplayModelRow("ExpeditionChunkGoalModel", [](GameplayRowsState& state) {
        return GameplayModelRow::Made::Of(std::make_unique<ExpeditionChunkGoalModel>(state));
    });
    // Depends on the loader in the same way, so moving this row ahead of the loader's would break
    // the order the run relies on.
    RegisterGameplayModelRow("ExpeditionModel", [](GameplayRowsState& state) {
        return GameplayModelRow::Made::Of(std::make_unique<ExpeditionModel>(state));
    });
    // Passes the same registry on, so a caller of this function gets the hub's types as well and
    // need not register them separately.
    RegisterExpeditionsHubTypes(types);
}

}  // namespace Tundralis::Gameplay
