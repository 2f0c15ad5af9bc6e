/*
 * Connects the world module to start-up: it registers the classes that data can name and hands
 * over the functions that build the world's models. The model functions share one pattern: look up
 * collaborators in the rows state or holder, return an empty result when something indispensable
 * is missing, otherwise build the model and pass ownership on. Optional collaborators go in as
 * found, so a model may receive null for them. Several rows read the active scene's
 * GameplaySceneContext, and a few ask for models that other rows here build, so the registration
 * order at the end of RegisterWorldTypes matters to whoever adds or moves a row.
 */
#include "world/RegisterWorldTypes.h"

#include <memory>
#include <vector>

#include "crafting/views/IExpeditionActivity.h"
#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePool.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/camera/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterVisualModel.h"
#include "player/gathering/ICharacterGatheringEvents.h"
#include "player/IVisionBlockPanel.h"
#include "spine/connection/GameplayTime.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/ModelsAccessibleComponent.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/scenes/ScenesSettings.h"
#include "spine/settings/SettingsModel.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/CamerasModel.h"
#include "world/camera/CollisionTriggerPoint.h"
#include "world/camera/DirectionPointer.h"
#include "world/camera/FocusableTarget.h"
#include "world/camera/FocusCameraCutsceneModel.h"
#include "world/camera/FocusCameraCutsceneSettings.h"
#include "world/camera/FocusCameraRoutePoint.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/camera/GameplayCameras.h"
#include "world/camera/GameplayCameraSettings.h"
#include "world/camera/IGameplayCameraEvents.h"
#include "world/camera/MoveCameraToTargetOnTriggerPoint.h"
#include "world/camera/PointOfInterest.h"
#include "world/camera/SimpleSceneFocusable.h"
#include "world/camera/TargetFollower.h"
#include "world/camera/TriggerPoint.h"
#include "world/cinematics/ActivationTrackWithIdentifier.h"
#include "world/cinematics/AnimationTrackWithIdentifier.h"
#include "world/cinematics/CinematicObjectSceneReferenceDatas.h"
#include "world/cinematics/RoofVisibilityAsset.h"
#include "world/cinematics/RoofVisibilityTrack.h"
#include "world/cinematics/SceneCinematic.h"
#include "world/cinematics/SlowMotionSettings.h"
#include "world/effects/HighlightGroup.h"
#include "world/effects/ShaderBlink.h"
#include "world/effects/ShaderConstantBlink.h"
#include "world/effects/ShaderFlash.h"
#include "world/effects/ShadersPrewarmModel.h"
#include "world/effects/VisualEffectsModel.h"
#include "world/effects/VisualEffectsSettings.h"
#include "world/effects/VisualEffectView.h"
#include "world/ICharacterGunRange.h"
#include "world/ICompanionsManagementModel.h"
#include "world/ICompanionsSpawnModel.h"
#include "world/IEnemyHealthBars.h"
#include "world/navigation/DynamicNavMeshCollider.h"
#include "world/navigation/EnemyClimbLink.h"
#include "world/navigation/InstantGraphUpdateScene.h"
#include "world/navigation/PathFindModel.h"
#include "world/navigation/RecastNavigationMover.h"
#include "world/objectives/BigObjective.h"
#include "world/objectives/BigObjectiveTaskList.h"
#include "world/scene/ComingSoonTrigger.h"
#include "world/scene/ConstantFloat.h"
#include "world/scene/ConstantHover.h"
#include "world/scene/ConstantRotation.h"
#include "world/scene/ConstantRotationSine.h"
#include "world/scene/ConstantScale.h"
#include "world/scene/CustomLightRenderMarker.h"
#include "world/scene/CylinderMesh.h"
#include "world/scene/InteractionMarkers.h"
#include "world/scene/MeshGenerator.h"
#include "world/scene/NpcPropView.h"
#include "world/scene/PlayEffectArea.h"
#include "world/scene/PropView.h"
#include "world/scene/RailwayAnimation.h"
#include "world/scene/RendererMarker.h"
#include "world/scene/SingleEnterTrigger.h"
#include "world/scene/SingleEnterTriggerModel.h"
#include "world/scene/SwipeThroughMaskAnimation.h"
#include "world/snow/DestructibleManyMeshController.h"
#include "world/snow/MeshDestroyer.h"
#include "world/temperature/AmbientSnowfall.h"
#include "world/temperature/AmbientSnowfallModel.h"
#include "world/temperature/ColdAreaZone.h"
#include "world/temperature/ColdAreaZonesModel.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/TemperatureSettings.h"
#include "world/temperature/TemperatureZoneSettings.h"
#include "world/temperature/UnitModel.h"
#include "world/zones/AnimatorZoneSwitcher.h"
#include "world/zones/LocalTimeDriver.h"
#include "world/zones/ModifyingZone.h"
#include "world/zones/ModifyingZoneModel.h"
#include "world/zones/ModifyingZoneModifierAnimatorBoolParameter.h"
#include "world/zones/ModifyingZoneModifierAnimatorFloatParameter.h"
#include "world/zones/ModifyingZoneModifierAnimatorLayer.h"
#include "world/zones/ModifyingZoneModifierAnimatorTriggerParameter.h"
#include "world/zones/ModifyingZoneModifierCamera.h"
#include "world/zones/ModifyingZoneModifierCameraPanning.h"
#include "world/zones/ModifyingZoneModifierCompanionColdZone.h"
#include "world/zones/ModifyingZoneModifierCompanionRestPoint.h"
#include "world/zones/ModifyingZoneModifierEquipmentVisualOverride.h"
#include "world/zones/ModifyingZoneModifierFlare.h"
#include "world/zones/ModifyingZoneModifierFootprints.h"
#include "world/zones/ModifyingZoneModifierPlayerGunRange.h"
#include "world/zones/ModifyingZoneModifierPlayerMoveSpeed.h"
#include "world/zones/ModifyingZoneModifierPush.h"
#include "world/zones/ModifyingZoneModifierRenderers.h"
#include "world/zones/ModifyingZoneModifierSnowfall.h"
#include "world/zones/ModifyingZoneModifierSnowfallVfx.h"
#include "world/zones/ModifyingZoneModifierTemperature.h"
#include "world/zones/ModifyingZoneModifierWallHeading.h"
#include "world/zones/ModifyingZoneModifierWorldObjectActive.h"
#include "world/zones/PlayerAnimationHandler.h"
#include "world/zones/WallHeadingZone.h"

namespace Tundralis::Gameplay {

namespace {

// The UI facade is the persistent scene's component that the 2nd persistent
// model wraps; without it or the scenes model the cameras model is not made
// and the holder's count check names it.
CreatedModel CreateCamerasModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    // CamerasModel keeps a plain pointer to this scenes model and subscribes to its SceneActivated
    // event, so the scenes model has to outlive it. The null check comes before the dereference in
    // the return statement.
    auto* scenes = holder.Get<ScenesModel>(true);
    if (scenes == nullptr) return CreatedModel();
    const std::vector<Brask::UICore::UIModel*> found =
        Engine::Runtime::Current().FindObjectsOfType<Brask::UICore::UIModel>();
    if (found.empty()) return CreatedModel();
    // The empty check above makes front() valid. If several UIModel components are loaded, the
    // first one the search returned is used and the others are ignored.
    return CreatedModel::Own(std::make_unique<CamerasModel>(*scenes, *found.front()));
}

// The avatar is the Character on the object the scene context names.
Character* SceneCharacter(ScenesModel& scenes) {
    // Yields null when there is no gameplay scene context, when the context names no object, or
    // when that object has no Character. Callers either test the result or pass the null on to a
    // model that takes a pointer.
    auto* context = scenes.TryGetActiveSceneContext<GameplaySceneContext>(false);
    Engine::Component* named = context == nullptr ? nullptr : context->Character();
    if (named == nullptr) return nullptr;
    // The context exposes a plain Component. If that component is itself the Character the cast
    // finds it directly; if it is some other component, the lookup below searches for a Character
    // beside it.
    if (auto* character = dynamic_cast<Character*>(named)) return character;
    return named->GetComponent<Character>();
}

// Builds the temperature row from the local settings, the avatar and the movement model, which are
// all required because the model takes them by reference. The gathering events and the enemy
// health bars are optional: whatever FindProvider returns is stored in the collaborators without a
// check.
GameplayModelRow::Made CreateTemperatureModel(GameplayRowsState& state) {
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* scenes = state.Get<ScenesModel>(true);
    auto* movement = state.Get<CharacterMovementModel>(true);
    // The settings model itself may be missing, so it is tested before Local() is reached. A
    // missing model and a missing settings asset both end up as a null pointer, which the single
    // check further down covers.
    const auto* settings =
        settingsModel != nullptr ? settingsModel->Local().TemperatureSettings<TemperatureSettings>() : nullptr;
    Character* character = scenes != nullptr ? SceneCharacter(*scenes) : nullptr;
    // The scenes pointer needs no test of its own here. A character is only looked up when scenes
    // is set, so a non-null character proves that scenes->CurrentScene() below can be called.
    if (settings == nullptr || character == nullptr || movement == nullptr) return {};
    TemperatureModel::Collaborators collaborators;
    collaborators.gathering = state.FindProvider<ICharacterGatheringEvents>();
    collaborators.healthBars = state.FindProvider<UI::IEnemyHealthBars>();
    auto model = std::make_unique<TemperatureModel>(*settings, scenes->CurrentScene(), *character, *movement,
                                                    collaborators);
    // This has to come before the return, because std::move empties the local pointer and the
    // model could no longer be reached through it.
    model->CallOnGameLoadedOn(state.Loaded);
    return GameplayModelRow::Made::Of(std::move(model));
}

// Gathers what the camera model works with into one Collaborators value. Only the scene context
// and the settings model are required; the cameras, the camera settings, the avatar, the vision
// block panel and the UI callbacks may each be absent and the model is still built.
GameplayModelRow::Made CreateGameplayCameraModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(false) : nullptr;
    // A non-null context also proves that scenes is set, since the context is only requested
    // through it. That is why scenes is dereferenced further down without another test.
    if (context == nullptr || settingsModel == nullptr) return {};
    GameplayCameraModel::Collaborators collaborators;
    Engine::Component* named = context->Cameras();
    // The same two-step lookup as for the avatar: first the named component itself, then a
    // GameplayCameras component on the same object. If neither exists the pointer stays null and
    // the row is built all the same.
    collaborators.cameras = dynamic_cast<GameplayCameras*>(named);
    if (collaborators.cameras == nullptr && named != nullptr)
        collaborators.cameras = named->GetComponent<GameplayCameras>();
    collaborators.settings = settingsModel->Local().GameplayCamera<GameplayCameraSettings>();
    collaborators.character = SceneCharacter(*scenes);
    // The audio listener module is not built yet; the camera moves it once it is handed over here.
    collaborators.visionBlockPanel = state.FindProvider<IVisionBlockPanel>();
    // The model gets three callbacks and not the UI object, so the UI facade is reached only
    // through them. With no UIModel loaded the callbacks are left unset.
    const std::vector<Brask::UICore::UIModel*> ui = Engine::Runtime::Current().FindObjectsOfType<Brask::UICore::UIModel>();
    if (!ui.empty()) {
        // The callbacks capture this Ref by value and test it on each call. If the UI facade is
        // destroyed before the camera model, the calls do nothing, where a captured raw pointer
        // would be left dangling.
        Engine::Ref<Brask::UICore::UIModel> uiModel(ui.front());
        collaborators.disableWindows = [uiModel] {
            if (uiModel) uiModel->DisableAllWindows();
        };
        collaborators.enableWindows = [uiModel] {
            if (uiModel) uiModel->EnableAllWindows();
        };
        // Unlike the two window callbacks, this one serves both directions: the flag is forwarded
        // unchanged, true to block input and false to release it.
        collaborators.blockInput = [uiModel](bool block) {
            if (uiModel) uiModel->BlockInput(block);
        };
    }
    // The model is held in a local because the clock hook must be attached before ownership moves
    // into the row. The lambda passed to that hook captures the rows state by reference, so it may
    // only run while the state is alive.
    auto model = std::make_unique<GameplayCameraModel>(std::move(collaborators));
    // The session (a later row) owns the gameplay clock.
    model->ResolveClockOn(state.Loaded, [&state] { return state.FindProvider<IGameplayClock>(); });
    return GameplayModelRow::Made::Of(std::move(model));
}

// The cutscene model is built on a reference to the camera model, so it depends on the
// GameplayCameraModel row. If that row came back empty, for example because there was no scene
// context, the lookup finds nothing and this row is empty too. The cutscene settings are passed on
// without a check.
GameplayModelRow::Made CreateFocusCameraCutsceneModel(GameplayRowsState& state) {
    auto* camera = state.FindOwnProvider<GameplayCameraModel>();
    auto* settingsModel = state.Get<SettingsModel>(true);
    if (camera == nullptr || settingsModel == nullptr) return {};
    return GameplayModelRow::Made::Of(std::make_unique<FocusCameraCutsceneModel>(
        *camera, settingsModel->Local().CameraCutsceneSettings<FocusCameraCutsceneSettings>()));
}

// Collects what the prewarm model needs from the active scene. Only the scene context is required;
// the main camera and the two pools are handed over as they are found.
GameplayModelRow::Made CreateShadersPrewarmModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(true) : nullptr;
    if (context == nullptr) return {};
    ShadersPrewarmModel::Sources sources;
    Engine::Component* named = context->Cameras();
    auto* cameras = dynamic_cast<GameplayCameras*>(named);
    // Without a GameplayCameras component the main camera below becomes null, and the row is still
    // made.
    if (cameras == nullptr && named != nullptr) cameras = named->GetComponent<GameplayCameras>();
    sources.mainCamera = cameras != nullptr ? cameras->Main() : nullptr;
    // The references are unwrapped to plain pointers without a filter. The list therefore keeps
    // the order and length of the context's list, and a reference whose object is gone appears in
    // it as null.
    for (const auto& object : context->ObjectsToPrewarmShaders()) sources.objectsToPrewarm.push_back(object.Get());
    sources.droppableMaterialsPool = context->DroppableMaterialsPool();
    sources.visualEffectsPool = context->VisualEffectsPool();
    // The name is put into a std::string of its own, so the sources do not depend on the storage
    // behind what SceneName returns.
    sources.sceneName = std::string(SceneName(scenes->CurrentScene()));
    return GameplayModelRow::Made::Of(std::make_unique<ShadersPrewarmModel>(std::move(sources)));
}

// The scenes model is the only requirement, since PathFindModel takes it by reference. No scene
// context is read here, so the row is filled even when no gameplay scene is active yet.
GameplayModelRow::Made CreatePathFindModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    if (scenes == nullptr) return {};
    return GameplayModelRow::Made::Of(std::make_unique<PathFindModel>(*scenes));
}

// This row is filled in each case. A missing scenes model and a scene without an avatar both reach
// the model as a null character pointer, so the count check will not point out a missing avatar
// here.
GameplayModelRow::Made CreateColdAreaZonesModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    return GameplayModelRow::Made::Of(
        std::make_unique<ColdAreaZonesModel>(scenes != nullptr ? SceneCharacter(*scenes) : nullptr));
}

// Joins the scene's snowfall component with the strength configured for that scene. Only the
// scenes model is required; a scene without an AmbientSnowfall component still gets a model, built
// with a null component.
GameplayModelRow::Made CreateAmbientSnowfallModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    auto* settingsModel = state.Get<SettingsModel>(true);
    if (scenes == nullptr) return {};
    const std::vector<AmbientSnowfall*> found = Engine::Runtime::Current().FindObjectsOfType<AmbientSnowfall>();
    // Medium is the fallback and stands when the settings model, its scenes settings or the entry
    // for the current scene is missing. For example, a scene with no SceneSettings entry gets
    // Medium, while a scene with an entry gets the strength stored there, whatever it is.
    auto strength = AmbientSnowfall::SnowfallStrength::Medium;
    const ScenesSettings* scenesSettings = settingsModel != nullptr ? settingsModel->Local().Scenes() : nullptr;
    // The condition folds two null cases into one: with no scenes settings the entry is null, and
    // with no entry for this scene Get gives null as well. Either way the assignment is skipped.
    if (const SceneSettings* entry = scenesSettings != nullptr ? scenesSettings->Get(scenes->CurrentScene()) : nullptr)
        strength = entry->Snowfall<AmbientSnowfall::SnowfallStrength>();
    return GameplayModelRow::Made::Of(std::make_unique<AmbientSnowfallModel>(
        found.empty() ? nullptr : found.front(), strength, std::string(SceneName(scenes->CurrentScene()))));
}

// The scenes model is required because the current scene is read from it. The interaction model is
// passed on as found.
GameplayModelRow::Made CreateSingleEnterTriggerModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    if (scenes == nullptr) return {};
    // A missing expedition provider counts as no active expedition. The answer is worked out once,
    // here, and passed as a plain bool, so an expedition that starts or ends later does not change
    // the value given to the constructor.
    const auto* expeditions = state.FindProvider<Expeditions::IExpeditionActivity>();
    return GameplayModelRow::Made::Of(std::make_unique<SingleEnterTriggerModel>(
        scenes->CurrentScene(), expeditions != nullptr && expeditions->IsExpeditionActive(),
        state.Get<CharacterInteractionModel>(true)));
}

// Fills a context with the systems that zone modifiers may act on. There is no early return: each
// lookup is stored as found, so any pointer in the context may be null and code using the context
// has to test a pointer before relying on it.
GameplayModelRow::Made CreateModifyingZoneModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    ModifyingZoneContext context;
    context.SceneContext = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(false) : nullptr;
    context.Avatar = scenes != nullptr ? SceneCharacter(*scenes) : nullptr;
    context.CharMovement = state.Get<CharacterMovementModel>(true);
    context.Settings = state.Get<SettingsModel>(true);
    // The temperature, ambient snowfall and cold area models come from rows in this same file,
    // registered ahead of this one. If one of those rows turned out empty, its pointer here is
    // null and the zone model is still made.
    context.Temperature = state.Get<TemperatureModel>(true);
    context.AmbientSnowfall = state.Get<AmbientSnowfallModel>(true);
    context.CharacterInteraction = state.Get<CharacterInteractionModel>(true);
    context.CharacterVisual = state.Get<CharacterVisualModel>(true);
    context.ColdAreaZones = state.Get<ColdAreaZonesModel>(true);
    // From here on the collaborators are found by interface and not by concrete class. Another
    // class can take over one of these roles without a change to this function, as long as it
    // provides the same interface.
    context.Camera = state.FindProvider<IGameplayCameraEvents>();
    context.CombatGunRange = state.FindProvider<ICharacterGunRange>();
    context.CompanionSpawnModel = state.FindProvider<ICompanionsSpawnModel>();
    context.CompanionsManagementModel = state.FindProvider<ICompanionsManagementModel>();
    return GameplayModelRow::Made::Of(std::make_unique<ModifyingZoneModel>(context));
}

// Without the settings asset the row stays empty and the count check names it;
// without the scene's effects pool effects are scheduled but never placed.
GameplayModelRow::Made CreateVisualEffectsModel(GameplayRowsState& state) {
    // The settings are not the only requirement. A missing scene context empties the row too,
    // because the effects pool is read from it; the pool pointer and the inventory model are
    // passed on unchecked.
    auto* scenes = state.Get<ScenesModel>(true);
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(false) : nullptr;
    const auto* settings =
        settingsModel != nullptr ? settingsModel->Local().VisualEffects<VisualEffectsSettings>() : nullptr;
    if (context == nullptr || settings == nullptr) return {};
    // The time source is a function, so the model can ask for the current gameplay time whenever
    // it needs it. Passing GameplayTime::Now() as a value would freeze the time at which the row
    // was made.
    return GameplayModelRow::Made::Of(std::make_unique<VisualEffectsModel>(
        *settings, context->VisualEffectsPool(), state.Get<InventoryModel>(true), [] { return GameplayTime::Now(); }));
}

}  // namespace

// Registers the types first, then the gameplay rows, then the persistent steps. No model is built
// here: the functions are only handed over, and they run once they are given a rows state or a
// persistent holder.
void RegisterWorldTypes(Engine::TypeRegistry& types) {
    using Engine::Component;
    // Each string is the name under which the registry knows the class. The compiler does not
    // compare it with the template argument, so a copied line with only one half changed registers
    // a class under another class's name. Renaming a C++ class does not require a new string;
    // changing the string breaks data that uses the old one.
    types.Register<PointOfInterest>("Tundralis.Gameplay.PointOfInterest");
    types.Register<FocusableTarget>("Tundralis.Gameplay.FocusableTarget");
    types.Register<SimpleSceneFocusable>("Tundralis.Gameplay.SimpleSceneFocusable");
    types.Register<DirectionPointer>("Tundralis.Gameplay.DirectionPointer");
    types.Register<TriggerPoint>("Tundralis.Gameplay.TriggerPoint");
    types.Register<CollisionTriggerPoint>("Tundralis.Gameplay.CollisionTriggerPoint");
    types.Register<MoveCameraToTargetOnTriggerPoint>(
        "Tundralis.Gameplay.MoveCameraToTargetOnTriggerPoint");
    types.Register<TargetFollower>("Tundralis.Gameplay.TargetFollower");
    types.Register<TemperatureSettings>("Tundralis.Gameplay.TemperatureSettings");
    types.Register<TemperatureZoneSettings>("Tundralis.Gameplay.TemperatureZoneSettings");

    types.Register<GameplayCameras>("Tundralis.Gameplay.GameplayCameras");
    types.Register<FocusCameraRoutePoint>("Tundralis.Gameplay.FocusCameraRoutePoint");
    types.Register<GameplayCameraSettings>("Tundralis.Gameplay.GameplayCameraSettings");
    types.Register<FocusCameraCutsceneSettings>(
        "Tundralis.Gameplay.FocusCameraCutsceneSettings");
    types.Register<ShaderBlink>("Tundralis.Gameplay.ShaderBlink");
    types.Register<HighlightGroup>("Tundralis.Gameplay.HighlightGroup");
    types.Register<ShaderFlash>("Tundralis.Gameplay.ShaderFlash");
    // The name comes from a constant on the interface and is not spelled out here, so code that
    // knows only IShaderConstantBlink can refer to the component by the same name. Changing the
    // constant changes this registration with it.
    types.Register<ShaderConstantBlink>(IShaderConstantBlink::ComponentTypeName);

    types.Register<AmbientSnowfall>("Tundralis.Gameplay.AmbientSnowfall");
    types.Register<ColdAreaZone>("Tundralis.Gameplay.ColdAreaZone");
    types.Register<ModifyingZone>("Tundralis.Gameplay.ModifyingZone");
    types.Register<ModifyingZoneModifierTemperature>("Tundralis.Gameplay.ModifyingZoneModifierTemperature");
    types.Register<ModifyingZoneModifierSnowfall>("Tundralis.Gameplay.ModifyingZoneModifierSnowfall");
    types.Register<ModifyingZoneModifierSnowfallVfx>("Tundralis.Gameplay.ModifyingZoneModifierSnowfallVfx");
    types.Register<ModifyingZoneModifierPlayerMoveSpeed>("Tundralis.Gameplay.ModifyingZoneModifierPlayerMoveSpeed");
    types.Register<ModifyingZoneModifierRenderers>("Tundralis.Gameplay.ModifyingZoneModifierRenderers");
    types.Register<ModifyingZoneModifierFlare>("Tundralis.Gameplay.ModifyingZoneModifierFlare");
    types.Register<ModifyingZoneModifierAnimatorBoolParameter>("Tundralis.Gameplay.ModifyingZoneModifierAnimatorBoolParameter");
    types.Register<ModifyingZoneModifierAnimatorFloatParameter>("Tundralis.Gameplay.ModifyingZoneModifierAnimatorFloatParameter");
    types.Register<ModifyingZoneModifierAnimatorTriggerParameter>("Tundralis.Gameplay.ModifyingZoneModifierAnimatorTriggerParameter");
    types.Register<ModifyingZoneModifierAnimatorLayer>("Tundralis.Gameplay.ModifyingZoneModifierAnimatorLayer");
    types.Register<ModifyingZoneModifierWallHeading>("Tundralis.Gameplay.ModifyingZoneModifierWallHeading");
    types.Register<ModifyingZoneModifierWorldObjectActive>("Tundralis.Gameplay.ModifyingZoneModifierWorldObjectActive");
    types.Register<ModifyingZoneModifierPush>("Tundralis.Gameplay.ModifyingZoneModifierPush");
    types.Register<ModifyingZoneModifierPlayerGunRange>("Tundralis.Gameplay.ModifyingZoneModifierPlayerGunRange");
    types.Register<ModifyingZoneModifierCompanionRestPoint>("Tundralis.Gameplay.ModifyingZoneModifierCompanionRestPoint");
    // No include above carries this class's name; its declaration arrives through another header.
    // The same goes for ProjectileVisualEffect, RandomizedVisualEffect and
    // MeshDestroyerRegistrationHandler below, so take care when pruning the include list.
    types.Register<ModifyingZoneModifierCompanionSwitchToIdle>(
        "Tundralis.Gameplay.ModifyingZoneModifierCompanionSwitchToIdle");
    types.Register<ModifyingZoneModifierCompanionColdZone>("Tundralis.Gameplay.ModifyingZoneModifierCompanionColdZone");
    types.Register<ModifyingZoneModifierCamera>("Tundralis.Gameplay.ModifyingZoneModifierCamera");
    types.Register<ModifyingZoneModifierCameraPanning>("Tundralis.Gameplay.ModifyingZoneModifierCameraPanning");
    types.Register<ModifyingZoneModifierFootprints>("Tundralis.Gameplay.ModifyingZoneModifierFootprints");
    types.Register<ModifyingZoneModifierEquipmentVisualOverride>("Tundralis.Gameplay.ModifyingZoneModifierEquipmentVisualOverride");
    types.Register<SingleEnterTrigger>("Tundralis.Gameplay.SingleEnterTrigger");
    types.Register<BigObjective>("Tundralis.Gameplay.BigObjective");
    types.Register<BigObjectiveTaskList>("Tundralis.Gameplay.BigObjectiveTaskList");
    types.Register<SlowMotionSettings>("Tundralis.Gameplay.SlowMotionSettings");
    types.Register<SceneCinematic>("Tundralis.Gameplay.SceneCinematic");
    types.Register<CinematicObjectSceneReferenceDatas>("Tundralis.Gameplay.CinematicObjectSceneReferenceDatas");
    types.Register<ActivationTrackWithIdentifier>("Tundralis.Gameplay.ActivationTrackWithIdentifier");
    types.Register<AnimationTrackWithIdentifier>("Tundralis.Gameplay.AnimationTrackWithIdentifier");
    types.Register<RoofVisibilityTrack>("Tundralis.Gameplay.RoofVisibilityTrack");
    types.Register<RoofVisibilityAsset>("Tundralis.Gameplay.RoofVisibilityAsset");
    types.Register<InteractionMarkers>("Tundralis.Gameplay.InteractionMarkers");
    types.Register<PlayEffectArea>("Tundralis.Gameplay.PlayEffectArea");
    types.Register<PropView>("Tundralis.Gameplay.PropView");
    types.Register<NpcPropView>("Tundralis.Gameplay.NpcPropView");
    types.Register<ComingSoonTrigger>("Tundralis.Gameplay.ComingSoonTrigger");
    types.Register<RailwayAnimation>("Tundralis.Gameplay.RailwayAnimation");
    types.Register<PlayerAnimationHandler>("Tundralis.Gameplay.PlayerAnimationHandler");
    types.Register<WallHeadingZone>("Tundralis.Gameplay.WallHeadingZone");
    types.Register<AnimatorZoneSwitcher>("Tundralis.Gameplay.AnimatorZoneSwitcher");
    types.Register<LocalTimeDriver>("Tundralis.Gameplay.LocalTimeDriver");

    types.Register<InstantGraphUpdateScene>("Tundralis.Gameplay.InstantGraphUpdateScene");
    types.Register<DynamicNavMeshCollider>("Tundralis.Gameplay.DynamicNavMeshCollider");
    types.Register<EnemyClimbLink>("Tundralis.Gameplay.EnemyClimbLink");
    // This is the one entry that passes a second type, so the registry is given the
    // INavigationMover interface together with the concrete mover. Keep both when editing the
    // line.
    types.Register<RecastNavigationMover, INavigationMover>("Tundralis.Gameplay.RecastNavigationMover");

    types.Register<VisualEffectsSettings>("Tundralis.Gameplay.VisualEffectsSettings");
    types.Register<VisualEffectView>("Tundralis.Gameplay.VisualEffectView");
    types.Register<ProjectileVisualEffect>("Tundralis.Gameplay.ProjectileVisualEffect");
    types.Register<RandomizedVisualEffect>("Tundralis.Gameplay.RandomizedVisualEffect");

    types.Register<DestructibleManyMeshController>("Tundralis.Gameplay.DestructibleManyMeshController");
    types.Register<MeshDestroyer>("Tundralis.Gameplay.MeshDestroyer");
    types.Register<MeshDestroyerRegistrationHandler>("Tundralis.Gameplay.MeshDestroyerRegistrationHandler");

    types.Register<RendererMarker>("Tundralis.Gameplay.RendererMarker");
    types.Register<CustomLightRenderMarker>("Tundralis.Gameplay.CustomLightRenderMarker");
    types.Register<MeshGenerator>("Tundralis.Gameplay.MeshGenerator");
    types.Register<CylinderMesh>("Tundralis.Gameplay.CylinderMesh");
    types.Register<ConstantFloat>("Tundralis.Gameplay.ConstantFloat");
    types.Register<ConstantHover>("Tundralis.Gameplay.ConstantHover");
    types.Register<ConstantRotation>("Tundralis.Gameplay.ConstantRotation");
    types.Register<ConstantRotationSine>("Tundralis.Gameplay.ConstantRotationSine");
    types.Register<ConstantScale>("Tundralis.Gameplay.ConstantScale");
    types.Register<SwipeThroughMaskAnimation>("Tundralis.Gameplay.SwipeThroughMaskAnimation");

    // Each row pairs a name with its creating function. The name is a separate string that the
    // compiler cannot check against the function, so the two have to be kept in step by hand.
    RegisterGameplayModelRow("PathFindModel", CreatePathFindModel);
    RegisterGameplayModelRow("VisualEffectsModel", CreateVisualEffectsModel);
    RegisterGameplayModelRow("TemperatureModel", CreateTemperatureModel);
    RegisterGameplayModelRow("ColdAreaZonesModel", CreateColdAreaZonesModel);
    RegisterGameplayModelRow("AmbientSnowfallModel", CreateAmbientSnowfallModel);
    // Placed after the temperature, cold area and snowfall rows because its function asks the
    // state for all three of those models.
    RegisterGameplayModelRow("ModifyingZoneModel", CreateModifyingZoneModel);
    RegisterGameplayModelRow("SingleEnterTriggerModel", CreateSingleEnterTriggerModel);
    RegisterGameplayModelRow("GameplayCameraModel", CreateGameplayCameraModel);
    // Has to stay behind GameplayCameraModel, whose model it takes by reference; without that
    // model it returns an empty row.
    RegisterGameplayModelRow("FocusCameraCutsceneModel", CreateFocusCameraCutsceneModel);
    RegisterGameplayModelRow("ShadersPrewarmModel", CreateShadersPrewarmModel);
    // Persistent steps receive the holder and not a gameplay rows state, so CreateCamerasModel can
    // use only what the holder or the running engine offers.
    RegisterPersistentModelStep(PersistentModelStep::Sync("CamerasModel", CreateCamerasModel));
    // UnitModel has no constructor arguments, so the lambda ignores both parameters and has no
    // empty outcome.
    RegisterPersistentModelStep(PersistentModelStep::Routine("UnitModel", [](PersistentModelsHolder&, IGameStatesSwitcher&) {
        return CreatedModel::Own(std::make_unique<UnitModel>());
    }));
}

}  // namespace Tundralis::Gameplay
