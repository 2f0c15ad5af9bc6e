/*
 * Connects the player's side of the game to the engine: component types are bound to the names
 * content uses, and each gameplay model gets a factory under a row name. A factory runs with a
 * gameplay state, picks its collaborators from it, returns an empty Made when a required one is
 * missing and passes optional ones on as they are, null included. Rows lean on one another:
 * interaction, movement and gathering models are looked up by later rows, so an empty result early
 * on can empty others. RegisterPlayerTypes is the entry point and calls the row functions.
 */
#include "player/RegisterPlayerTypes.h"

#include <memory>

#include "crafting/ICraftedItemsClaimedSource.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IInteractable.h"
#include "crafting/IShovelPickup.h"
#include "crafting/views/IExpeditionActivity.h"
#include "crafting/views/IScavengeActivity.h"
#include "crafting/views/IToolBooster.h"
#include "items/catalogue/EquipmentVisualOverridesSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/IEquipmentCreator.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/ICombatStatsSource.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/camera/Camera.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterAnimationModel.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/CharacterSpawnModel.h"
#include "player/character/CharacterSpawnPoint.h"
#include "player/character/CharacterVisual.h"
#include "player/character/CharacterVisualModel.h"
#include "player/character/FlareModel.h"
#include "player/character/Health.h"
#include "player/character/InputModel.h"
#include "player/character/SpawnPointsSettings.h"
#include "player/destructibles/CustomDropsBehaviour.h"
#include "player/destructibles/DefaultDestructibleObjectAnimation.h"
#include "player/destructibles/DestructibleCategoryDrop.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectGroup.h"
#include "player/destructibles/DestructibleObjectGroupAnimation.h"
#include "player/destructibles/DestructibleObjectPointingArrow.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "player/destructibles/DestructibleObjectsHealthSettings.h"
#include "player/destructibles/DestructibleObjectsModel.h"
#include "player/destructibles/DestructibleVfxConstant.h"
#include "player/destructibles/DestructibleVfxModel.h"
#include "player/destructibles/DestructibleVfxObjectBased.h"
#include "player/destructibles/InflammableDestructibleObjectAnimation.h"
#include "player/destructibles/Item3d.h"
#include "player/destructibles/ItemsDropModel.h"
#include "player/destructibles/ResourcesCalculator.h"
#include "player/destructibles/StatesMechanismMeshes.h"
#include "player/destructibles/StatesMechanismObjects.h"
#include "player/gathering/BasicGatheringToolHideAnimation.h"
#include "player/gathering/BasicGatheringToolShowAnimation.h"
#include "player/gathering/BoostersModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/FlameThrowerView.h"
#include "player/gathering/GatheringToolItemFactory.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/GatheringToolView.h"
#include "player/gathering/ICharacterGathering.h"
#include "player/gathering/ICharacterGatheringEvents.h"
#include "player/gathering/InflammableDamageView.h"
#include "player/gathering/InflammableHealthProgressBarView.h"
#include "player/gathering/ShovelToolView.h"
#include "player/ICharacterCombat.h"
#include "player/ICharacterCombatEvents.h"
#include "player/IColdAreaZones.h"
#include "player/ICompanionInteractionEvents.h"
#include "player/IDrivingEvents.h"
#include "player/IEnemyInteractionEvents.h"
#include "player/IGatheringFeedbackViews.h"
#include "player/IGunRequiredBadge.h"
#include "player/ILadderCamera.h"
#include "player/ILadderCompanion.h"
#include "player/INavmeshUpdateBatch.h"
#include "player/IPerkStats.h"
#include "player/IPlayerFollowCamera.h"
#include "player/ISniperModeState.h"
#include "player/IVisionBlockPanel.h"
#include "player/IVisualEffectsSettings.h"
#include "player/IWorldSpaceUI.h"
#include "player/snowbike/SnowbikeHandler.h"
#include "player/snowbike/SnowbikePreviewHandler.h"
#include "player/snowbike/SnowbikeVisualModel.h"
#include "player/world/CollectableObjectsModel.h"
#include "player/world/DoorModel.h"
#include "player/world/LadderModel.h"
#include "player/world/PathBlockagesModel.h"
#include "player/world/RegisterWorldObjects.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "sdk/analytics/AnalyticsModel.h"
#include "sdk/device/HapticModel.h"
#include "sdk/IAdBannerAutoRefresh.h"
#include "spine/connection/GameplayTime.h"
#include "spine/connection/IInputModel.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/root/Game.h"
#include "spine/root/InteractionTests.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/remote/DropModifiersSettings.h"
#include "spine/settings/remote/GatheringToolsRemoteSettings.h"
#include "spine/settings/remote/ScavengePassRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis {

namespace {

using Made = GameplayModelRow::Made;
using namespace Gameplay;

// Looked up afresh by each factory that needs it. The result is null without a scenes model or a
// matching context, so callers either test it or hand it to SceneCharacter, which accepts null.
GameplaySceneContext* ActiveContext(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    return scenes == nullptr ? nullptr : scenes->TryGetActiveSceneContext<GameplaySceneContext>(false);
}

// The context names the avatar's object; the avatar is the Character on it.
Character* SceneCharacter(GameplaySceneContext* context) {
    // The context holds a plain component, which may be the avatar itself or another component on
    // the same object. The cast covers the first case and GetComponent the second.
    Engine::Component* named = context == nullptr ? nullptr : context->Character();
    if (named == nullptr) return nullptr;
    if (auto* character = dynamic_cast<Character*>(named)) return character;
    return named->GetComponent<Character>();
}

// Rows for the avatar, its gathering, the item drops and the destructibles. The factories capture
// nothing, so each works purely from the state it is handed and can serve one state after another.
void RegisterRows() {
    // Until the HUD's gameplay window feeds the joystick, the model polls the engine's.
    RegisterGameplayModelRow("InputModel",
                             [](GameplayRowsState&) { return Made::Of(std::make_unique<InputModel>()); });

    RegisterGameplayModelRow("CharacterInteractionModel", [](GameplayRowsState& state) {
        Character* character = SceneCharacter(ActiveContext(state));
        // The constructor takes the avatar by reference, so without one the row stays empty. Rows
        // that require the interaction model, such as doors, ladders and flares, return empty too
        // when they don't find it.
        if (character == nullptr) return Made{};
        auto model = std::make_unique<CharacterInteractionModel>(*character);
        // Once every model of the state is loaded, the queued trigger events reach all listeners.
        model->CallOnGameLoadedOn(state.Loaded);
        return Made::Of(std::move(model));
    });

    RegisterGameplayModelRow("CharacterSpawnModel", [](GameplayRowsState& state) {
        GameplaySceneContext* context = ActiveContext(state);
        Character* character = SceneCharacter(context);
        // The session is reached by its row and cast to the tasks interface. A missing session and
        // one without that interface both end as null, since dynamic_cast of a null pointer gives
        // null.
        auto* session = dynamic_cast<IGameplaySessionTasks*>(state.ModelOfRow(GameplayRowsState::SessionRow));
        auto* settings = state.Get<SettingsModel>(true);
        // The context needs no test of its own: a null context makes the character null. Past this
        // line it can be dereferenced, as the spawn point lookup below does.
        if (character == nullptr || session == nullptr || settings == nullptr) return Made{};
        CharacterSpawnModel::Collaborators collaborators;
        // A function and not a snapshot, so the spawn model gets the tasks as they stand at each
        // call. It holds the raw session pointer, so the session must still exist whenever it is
        // called.
        collaborators.progress = [session] {
            CharacterSpawnModel::StoryProgress progress;
            // Null entries are skipped, so taskGuids can be shorter than the session's list. With
            // no current task, currentTaskGuid keeps its default.
            for (const auto* task : session->CurrentTaskSettings())
                if (task != nullptr) progress.taskGuids.push_back(task->Guid());
            if (auto* current = session->CurrentTask()) progress.currentTaskGuid = current->Settings().Guid();
            return progress;
        };
        // Remote() is read only behind HasRemote(). Without remote settings combat is null, and
        // the row still makes its model.
        collaborators.combat = settings->HasRemote() ? settings->Remote().Combat() : nullptr;
        collaborators.worldSpaceUI = state.FindProvider<UI::IWorldSpaceUI>();
        collaborators.camera = state.FindProvider<IPlayerFollowCamera>();
        collaborators.startRoutine = [](Engine::Routine routine) { return Game::StartRoutine(std::move(routine)); };
        // Same rule as for the avatar: the context may name the settings themselves or another
        // component on their object. They are optional, which is why the constructor takes them as
        // a pointer and the character as a reference.
        Engine::Component* named = context->SpawnPointsSettings();
        auto* spawnPoints = dynamic_cast<SpawnPointsSettings*>(named);
        if (spawnPoints == nullptr && named != nullptr) spawnPoints = named->GetComponent<SpawnPointsSettings>();
        return Made::Of(std::make_unique<CharacterSpawnModel>(*character, spawnPoints, std::move(collaborators)));
    });

    RegisterGameplayModelRow("CharacterMovementModel", [](GameplayRowsState& state) {
        Character* character = SceneCharacter(ActiveContext(state));
        auto* settings = state.Get<SettingsModel>(true);
        auto* input = state.Get<InputModel>(true);
        // Asked for only when the settings model exists, so the one test of characterSettings
        // below covers both a missing model and missing character settings.
        const auto* characterSettings = settings != nullptr ? settings->Local().Character<CharacterSettings>() : nullptr;
        if (character == nullptr || input == nullptr || characterSettings == nullptr) return Made{};
        CharacterMovementModel::Collaborators collaborators;
        // The providers from here on are not tested, unlike the three objects passed by reference,
        // so the movement model has to cope with each of them being null.
        collaborators.gathering = state.FindProvider<ICharacterGathering>();
        collaborators.combat = state.FindProvider<ICharacterCombat>();
        collaborators.pellumo = state.FindProvider<Pellumo::IAdBannerAutoRefresh>();
        collaborators.camera = state.FindProvider<IPlayerFollowCamera>();
        return Made::Of(std::make_unique<CharacterMovementModel>(*characterSettings, *input, *character, collaborators));
    });

    RegisterGameplayModelRow("CharacterAnimationModel", [](GameplayRowsState& state) {
        Character* character = SceneCharacter(ActiveContext(state));
        // A component of another class casts to null and fails the test below just as a missing
        // avatar does.
        auto* animation = character != nullptr ? dynamic_cast<CharacterAnimation*>(character->AnimationComponent()) : nullptr;
        // Movement is a hard requirement because the constructor takes it by reference. Whatever
        // empties the movement row, such as missing character settings, therefore leaves the
        // avatar without an animation model as well.
        auto* movement = state.FindOwnProvider<CharacterMovementModel>();
        if (animation == nullptr || movement == nullptr) return Made{};
        CharacterAnimationModel::Collaborators collaborators;
        collaborators.gathering = state.FindProvider<ICharacterGatheringEvents>();
        collaborators.combat = state.FindProvider<ICharacterCombatEvents>();
        // The stats come from the equipment manager seen through its ICombatStatsSource side.
        // Without an inventory the field keeps its default; with a manager that lacks the
        // interface it is null.
        if (auto* inventory = state.Get<InventoryModel>(true))
            collaborators.stats = dynamic_cast<ICombatStatsSource*>(inventory->EquipmentManager());
        return Made::Of(std::make_unique<CharacterAnimationModel>(*character, *animation, *movement, collaborators));
    });

    RegisterGameplayModelRow("DestructibleObjectsModel", [](GameplayRowsState& state) {
        auto* scenes = state.Get<ScenesModel>(true);
        auto* settings = state.Get<SettingsModel>(true);
        if (scenes == nullptr || settings == nullptr) return Made{};
        DestructibleObjectsModelData::Collaborators collaborators;
        // Settings and scene are both read once, when the row runs, and must describe the same
        // scene. A later scene change doesn't reach the model through these fields.
        collaborators.sceneSettings = scenes->SceneSettings();
        collaborators.scene = scenes->CurrentScene();
        // Both health tables have the same type, so swapping the default and the shovel one would
        // compile without complaint and give objects the wrong health.
        collaborators.defaultHp = settings->Local().DestructibleObjectsHealth<DestructibleObjectsHealthSettings>();
        collaborators.shovelHp = settings->Local().DestructibleShoveObjectsHealth<DestructibleObjectsHealthSettings>();
        collaborators.navmesh = state.FindProvider<INavmeshUpdateBatch>();
        return Made::Of(std::make_unique<DestructibleObjectsModel>(collaborators));
    });

    RegisterGameplayModelRow("ItemsDropModel", [](GameplayRowsState& state) {
        GameplaySceneContext* context = ActiveContext(state);
        auto* inventory = state.Get<InventoryModel>(true);
        auto* settings = state.Get<SettingsModel>(true);
        // The context is left out of this test on purpose: only the pool needs it, and the pool is
        // simply null without one.
        if (inventory == nullptr || settings == nullptr) return Made{};
        ItemsDropModel::Collaborators collaborators;
        collaborators.inventory = inventory;
        // The equipment manager is used here only for its IEquipmentCreator side; the cast gives
        // null if it has none, and the row doesn't treat that as a failure.
        collaborators.equipment = dynamic_cast<IEquipmentCreator*>(inventory->EquipmentManager());
        collaborators.items = settings->Local().Items<ItemsSettings>();
        collaborators.pool = context != nullptr ? context->DroppableMaterialsPool() : nullptr;
        collaborators.flyingResources = state.FindProvider<IFlyingResources>();
        // The clock is asked at each call, so drops are timed by the current gameplay time and not
        // by the moment the model was made.
        collaborators.clock = [] { return GameplayTime::Now(); };
        return Made::Of(std::make_unique<ItemsDropModel>(std::move(collaborators)));
    });

    RegisterGameplayModelRow("CharacterGatheringModel", [](GameplayRowsState& state) {
        Character* character = SceneCharacter(ActiveContext(state));
        auto* animation = character != nullptr ? dynamic_cast<CharacterAnimation*>(character->AnimationComponent()) : nullptr;
        auto* inventory = state.Get<InventoryModel>(true);
        auto* settings = state.Get<SettingsModel>(true);
        // Animation isn't tested, unlike in the animation row: an avatar whose animation component
        // is missing or of another class still gets a gathering model, with a null animation.
        if (character == nullptr || inventory == nullptr || settings == nullptr) return Made{};
        CharacterGatheringModel::Collaborators collaborators;
        collaborators.character = character;
        collaborators.animation = animation;
        // Looked up by interface, while the movement row asks for the concrete InputModel.
        // Anything that replaces that model has to be found by both lookups.
        collaborators.input = state.FindOwnProvider<IInputModel>();
        collaborators.inventory = inventory;
        collaborators.toolSettings = settings->Local().GatheringTools<GatheringToolsSettings>();
        // Null when the drop row came back empty. Gathering is made all the same, so its use of
        // drops has to allow for that.
        collaborators.drops = state.FindOwnProvider<ItemsDropModel>();
        collaborators.destructibleLayerMask = CharacterGatheringModel::DestructibleLayerMask();
        collaborators.clock = [] { return GameplayTime::Now(); };
        collaborators.interaction = state.FindOwnProvider<CharacterInteractionModel>();
        collaborators.items = settings->Local().Items<ItemsSettings>();
        collaborators.equipment = dynamic_cast<IEquipmentCreator*>(inventory->EquipmentManager());
        collaborators.shovelPickup = state.FindProvider<IShovelPickup>();
        collaborators.perks = state.FindProvider<IPerkStats>();
        collaborators.booster = state.FindProvider<IToolBooster>();
        // The same manager object as in equipment above, here as the concrete class and there as
        // the creator interface. The casts are separate, so test the pointer that is about to be
        // used and not the other one.
        collaborators.equipmentManager = dynamic_cast<EquipmentManager*>(inventory->EquipmentManager());
        collaborators.crafting = state.FindProvider<ICraftedItemsClaimedSource>();
        if (auto* scenes = state.Get<ScenesModel>(true)) collaborators.scene = scenes->CurrentScene();
        if (settings->HasRemote()) collaborators.dropModifiers = settings->Remote().DropModifiers();
        // The remote part can exist without a gathering section, so both are tested. If either is
        // missing, the crit multiplier, the extra drop and the starting fuel keep the defaults of
        // Collaborators. The drop modifiers above need only the remote part.
        if (settings->HasRemote() && settings->Remote().Gathering() != nullptr) {
            collaborators.critMultiplier = settings->Remote().Gathering()->BaseGatheringCritMultiplier();
            collaborators.perkExtraDrop = settings->Remote().Gathering()->GatheringPerkExtraDrop();
            collaborators.initialFlamethrowerFuel = settings->Remote().Gathering()->InitialFlamethrowerFuel();
        }
        // Feedback has its own set of collaborators. Character, inventory and items are given a
        // second time here and must stay the same objects as above, or the effects would describe
        // another avatar or inventory than the one that gathers.
        collaborators.feedback.visualEffects = state.FindProvider<IVisualEffects>();
        collaborators.feedback.haptic = state.Get<HapticModel>(true);
        collaborators.feedback.worldSpaceUI = state.FindProvider<UI::IWorldSpaceUI>();
        collaborators.feedback.views = state.FindProvider<UI::IGatheringFeedbackViews>();
        collaborators.feedback.items = settings->Local().Items<ItemsSettings>();
        collaborators.feedback.character = character;
        collaborators.feedback.inventory = inventory;
        // The main camera is read once, here. If another camera becomes the main one later, this
        // pointer still names the old one.
        collaborators.feedback.mainCamera = Engine::Camera::Main();
        // Held in a local first, because the analytics need the raw pointer before ownership
        // leaves this function.
        auto gathering = std::make_unique<CharacterGatheringModel>(std::move(collaborators));
        // The state's analytics report the tool levels from now on.
        if (auto* analytics = state.FindOwnProvider<AnalyticsModel>()) analytics->RegisterCharacterGatheringModel(gathering.get());
        // Moving the unique_ptr doesn't move the model itself, so the pointer the analytics
        // received stays valid for as long as the model lives.
        return Made::Of(std::move(gathering));
    });

    RegisterGameplayModelRow("BoostersModel", [](GameplayRowsState& state) {
        // Nothing is required in this row: the model is made even without settings, time or store,
        // and each of those fields is then null.
        auto* settings = state.Get<SettingsModel>(true);
        BoostersModel::Collaborators collaborators;
        collaborators.time = state.Get<TimeModel>(true);
        collaborators.store = state.FindProvider<IStorePurchases>();
        collaborators.remote =
            settings != nullptr && settings->HasRemote() ? settings->Remote().BoostersRemoteSettings() : nullptr;
        // Clock and focus are functions because both change while the model lives; a value taken
        // here would go stale at once.
        collaborators.clock = [] { return GameplayTime::Now(); };
        collaborators.isInFocus = [] { return Game::IsInFocus(); };
        return Made::Of(std::make_unique<BoostersModel>(std::move(collaborators)));
    });

    // Effects are dropped until the visual effects exist.
    RegisterGameplayModelRow("DestructibleVfxModel", [](GameplayRowsState& state) {
        auto* settings = state.Get<SettingsModel>(true);
        // Null when there is no settings model or the local settings hold no effects of this
        // interface. The model is made in either case, so both of its constructor arguments may be
        // null.
        const auto* effectsSettings =
            settings != nullptr ? settings->Local().VisualEffects<IVisualEffectsSettings>() : nullptr;
        return Made::Of(std::make_unique<DestructibleVfxModel>(effectsSettings, state.FindProvider<IVisualEffects>()));
    });
}

// The world objects' models: collectables, state-changeable objects, flares, doors, path blockages.
void RegisterWorldObjectRows() {
    RegisterGameplayModelRow("CollectableObjectsModel", [](GameplayRowsState& state) {
        auto* scenes = state.Get<ScenesModel>(true);
        // Only the scenes model is needed. The collectables are tied to the scene that is current
        // when this row runs, not to one entered later.
        if (scenes == nullptr) return Made{};
        return Made::Of(std::make_unique<CollectableObjectsModel>(scenes->CurrentScene()));
    });

    RegisterGameplayModelRow("SceneStateChangableObjectsModel", [](GameplayRowsState& state) {
        SceneStateChangableObjectsModel::Collaborators collaborators;
        // The model gets a pointer to the state itself, seen as its IModelsHolder base, and not a
        // copy of what the state holds. It must not use the pointer after the state is gone.
        collaborators.models = &static_cast<IModelsHolder&>(state);
        if (auto* settings = state.Get<SettingsModel>(true))
            collaborators.settings = settings->Local().StatefullObjectsSettings<IStatefullObjectsSettings>();
        // Used twice: handed to the model, and asked below whether one is running. A missing
        // provider counts as not active.
        collaborators.expeditions = state.FindProvider<Expeditions::IExpeditionActivity>();
        collaborators.scavenges = state.FindProvider<IScavengeActivity>();
        auto model = std::make_unique<SceneStateChangableObjectsModel>(collaborators);
        // Expeditions and scavenges keep the story scenes' records as they are.
        const bool away = (collaborators.expeditions != nullptr && collaborators.expeditions->IsExpeditionActive()) ||
                          (collaborators.scavenges != nullptr && collaborators.scavenges->IsScavengeActive());
        // Decided once, when the row runs, and before the model is handed over. An expedition or
        // scavenge that begins later doesn't switch saving off through this code.
        if (away) model->SetSaveProgress(false);
        return Made::Of(std::move(model));
    });

    // Before the world-window dispatcher, so a flare knows its model when the dispatcher asks.
    RegisterGameplayModelRow("FlareModel", [](GameplayRowsState& state) {
        FlareModel::Collaborators collaborators;
        collaborators.interaction = state.FindOwnProvider<CharacterInteractionModel>();
        // Interaction is the only hard requirement. Without movement, combat or gathering the
        // flares still get a model, with the matching fields left at their defaults or null.
        if (collaborators.interaction == nullptr) return Made{};
        if (auto* movement = state.FindOwnProvider<CharacterMovementModel>()) {
            // These point at the movement model's own events, so subscriptions made through them
            // must end before that model is destroyed. Both are set together or not at all.
            collaborators.movementStarted = &movement->MovementStarted;
            collaborators.movementEnded = &movement->MovementEnded;
        }
        collaborators.combat = state.FindProvider<ICharacterCombatEvents>();
        if (auto* gathering = state.FindOwnProvider<CharacterGatheringModel>())
            collaborators.gatheringBusy = [gathering] {
                // A failed gathering has a phase of its own. Testing only the first condition
                // would report the avatar as idle while that phase still runs.
                return gathering->IsGatheringInProgress() || gathering->IsGatheringFailureInProgress();
            };
        return Made::Of(std::make_unique<FlareModel>(std::move(collaborators)));
    });

    RegisterGameplayModelRow("LadderModel", [](GameplayRowsState& state) {
        LadderModel::Collaborators collaborators;
        collaborators.interaction = state.FindOwnProvider<CharacterInteractionModel>();
        // Tested before anything else is looked up, since a ladder model without the player's
        // trigger events is not made at all.
        if (collaborators.interaction == nullptr) return Made{};
        if (auto* movement = state.FindOwnProvider<CharacterMovementModel>()) {
            collaborators.movementStarted = &movement->MovementStarted;
            collaborators.movementEnded = &movement->MovementEnded;
            // Wrapped as a function, so it acts on the movement model at the time of the call. It
            // is set together with the two events above, so one test of movement covers all three;
            // the model must outlive the function.
            collaborators.forceMovementEnd = [movement] { movement->ForceMovementEnd(); };
        }
        collaborators.services.camera = state.FindProvider<ILadderCamera>();
        collaborators.services.visionBlock = state.FindProvider<IVisionBlockPanel>();
        // A second camera role beside services.camera, which serves the ladder's hand-over, while
        // this one serves the follow camera. One object may implement both interfaces, but the
        // lookups are separate, so either can be null while the other is set.
        collaborators.followCamera = state.FindProvider<IPlayerFollowCamera>();
        collaborators.companion = state.FindProvider<ILadderCompanion>();
        collaborators.coldZonesModel = state.FindProvider<IColdAreaZones>();
        return Made::Of(std::make_unique<LadderModel>(std::move(collaborators)));
    });

    RegisterGameplayModelRow("CharacterVisualModel", [](GameplayRowsState& state) {
        auto* interaction = state.FindOwnProvider<CharacterInteractionModel>();
        auto* settings = state.Get<SettingsModel>(true);
        // Several functions below capture settings and dereference it without a test of their own.
        // This early return is what allows that, so it has to stay ahead of them.
        if (interaction == nullptr || settings == nullptr) return Made{};
        CharacterVisualModel::Collaborators collaborators;
        // Taken from the interaction model and not searched in the scene again, so both models are
        // sure to work on the same avatar.
        collaborators.character = &interaction->GetCharacter();
        collaborators.settings = settings->Local().Character<CharacterSettings>();
        if (auto* gathering = state.FindOwnProvider<CharacterGatheringModel>()) {
            collaborators.gathering = gathering;
            // The same two conditions as in the flare row. Change them together, or flares and
            // visuals will disagree on when the avatar is busy.
            collaborators.gatheringBusy = [gathering] {
                return gathering->IsGatheringInProgress() || gathering->IsGatheringFailureInProgress();
            };
            collaborators.shovelInUse = [gathering] {
                // Only an out parameter: the type is compared after TryGetToolTypeInUse has
                // succeeded, so having no tool in use gives false and not a comparison with a
                // leftover value.
                GatheringToolType type = GatheringToolType::Undefined;
                return gathering->TryGetToolTypeInUse(type) && type == GatheringToolType::Shovel;
            };
            collaborators.selectMainTool = [gathering] {
                // The main tool is looked up at each call, so a change of tool is respected; with
                // no main tool the call does nothing.
                if (GatheringToolBase* tool = gathering->GetMainTool()) gathering->SelectTool(*tool);
            };
        }
        collaborators.combat = state.FindProvider<ICharacterCombatEvents>();
        // The two fields can differ: amountOf is set whenever there is an inventory, while
        // equipment is also null when the manager is of another class. Amounts are read at each
        // call and so follow the inventory.
        if (auto* inventory = state.Get<InventoryModel>(true)) {
            collaborators.equipment = dynamic_cast<EquipmentManager*>(inventory->EquipmentManager());
            collaborators.amountOf = [inventory](ItemId id) { return inventory->GetAmount(id); };
        }
        collaborators.overrides = settings->Local().EquipmentVisualOverrides<EquipmentVisualOverridesSettings>();
        if (auto* session = dynamic_cast<IGameplaySessionTasks*>(state.ModelOfRow(GameplayRowsState::SessionRow))) {
            // The declared return type turns the task into an opaque pointer. It serves to tell
            // whether there is a task and whether it is still the same one, not to read it.
            collaborators.currentTask = [session]() -> const void* { return session->CurrentTask(); };
            collaborators.latestReachedTaskNumber = [session, settings] {
                const Tasks::Task* task = session->CurrentTask();
                // With a current task its own absolute number is returned. Without one, the number
                // of the last task stands in: if that is 40, the result is 40 and not 0, so checks
                // against earlier tasks still pass.
                return task != nullptr ? settings->GetAbsoluteTaskNumber(task->Settings().Guid())
                                       : settings->GetAbsoluteLastTaskNumber();
            };
        }
        // This and the next function need only the settings, so they are set outside the session
        // block and work without a session. The two fields above stay at their defaults in that
        // case.
        collaborators.taskNumber = [settings](const Tasks::TaskSettings* task) { return settings->GetAbsoluteTaskNumber(task); };
        collaborators.lastTaskNumber = [settings] { return settings->GetAbsoluteLastTaskNumber(); };
        collaborators.driving = state.FindProvider<Expeditions::IDrivingEvents>();
        collaborators.sniper = state.FindProvider<ISniperModeState>();
        // Relies on the flare row having produced a model; null otherwise, and the visuals are
        // made without it.
        collaborators.flares = state.FindOwnProvider<FlareModel>();
        if (auto* movement = state.FindOwnProvider<CharacterMovementModel>()) {
            collaborators.movementStarted = &movement->MovementStarted;
            // An exact comparison with zero, so the slightest input counts as not idle: (0, 0,
            // 0.01) gives false. The motion is read at each call, not once.
            collaborators.joystickIdle = [movement] { return movement->InputMotion() == glm::vec3(0.0f); };
        }
        collaborators.clock = [] { return GameplayTime::Now(); };
        return Made::Of(std::make_unique<CharacterVisualModel>(std::move(collaborators)));
    });

    RegisterGameplayModelRow("DoorModel", [](GameplayRowsState& state) {
        DoorModel::Collaborators collaborators;
        collaborators.character = state.FindOwnProvider<CharacterInteractionModel>();
        // Only the player's trigger events are required. Those of the enemies and of the dog may
        // be null, and doors then have just the player to react to.
        if (collaborators.character == nullptr) return Made{};
        collaborators.enemies = state.FindProvider<IEnemyInteractionEvents>();
        collaborators.companion = state.FindProvider<ICompanionInteractionEvents>();
        return Made::Of(std::make_unique<DoorModel>(collaborators));
    });

    RegisterGameplayModelRow("PathBlockagesModel", [](GameplayRowsState& state) {
        auto* session = dynamic_cast<IGameplaySessionTasks*>(state.ModelOfRow(GameplayRowsState::SessionRow));
        PathBlockagesModel::Collaborators collaborators;
        collaborators.interaction = state.FindOwnProvider<CharacterInteractionModel>();
        // Session is tested along with the interaction model because the function below
        // dereferences it. Moving that function's call into this row before the test would crash
        // in a state without tasks.
        if (collaborators.interaction == nullptr || session == nullptr) return Made{};
        // Asked at each call, so the blockages see story progress made after the model was
        // created.
        collaborators.latestReachedTaskIndex = [session] { return session->LatestReachedTaskIndex(); };
        collaborators.badge = state.FindProvider<UI::IGunRequiredBadge>();
        return Made::Of(std::make_unique<PathBlockagesModel>(std::move(collaborators)));
    });

    RegisterGameplayModelRow("SnowbikeVisualModel", [](GameplayRowsState& state) {
        auto* inventory = state.Get<InventoryModel>(true);
        auto* settings = state.Get<SettingsModel>(true);
        auto* equipment = inventory != nullptr ? dynamic_cast<EquipmentManager*>(inventory->EquipmentManager()) : nullptr;
        // No inventory and a manager of another class end in the same null equipment, so one test
        // covers both and the row stays empty.
        if (equipment == nullptr || settings == nullptr) return Made{};
        SnowbikeVisualModel::Collaborators collaborators;
        collaborators.equipment = equipment;
        collaborators.items = settings->Local().Items<ItemsSettings>();
        // Optional here, unlike in the path blockages row: a missing session gives null and the
        // model is still made.
        collaborators.session = dynamic_cast<IGameplaySessionTasks*>(state.ModelOfRow(GameplayRowsState::SessionRow));
        // The remote settings are looked up at each call and not when the row runs, so a remote
        // part that arrives later is still used. Without a remote part or a pass section the guid
        // is empty.
        collaborators.gateTaskGuid = [settings] {
            const ScavengePassRemoteSettings* pass = settings->HasRemote() ? settings->Remote().ScavengePass() : nullptr;
            return pass != nullptr ? pass->TaskToShowScavengePassButton() : std::string();
        };
        return Made::Of(std::make_unique<SnowbikeVisualModel>(std::move(collaborators)));
    });
}

}  // namespace

void RegisterPlayerTypes(Engine::TypeRegistry& types) {
    // The strings are the names authored content uses and are independent of the C++ classes.
    // Renaming a class must leave its string alone, or content that names the type would no longer
    // find it.
    types.Register<Character>("Tundralis.Gameplay.Character");
    types.Register<SnowbikeHandler>("Tundralis.Gameplay.SnowbikeHandler");
    types.Register<SnowbikePreviewHandler>("Tundralis.Gameplay.SnowbikePreviewHandler");
    types.Register<Health>("Tundralis.Gameplay.Health");
    types.Register<CharacterAnimation>("Tundralis.Gameplay.CharacterAnimation");
    types.Register<CharacterVisual>("Tundralis.Gameplay.CharacterVisual");
    // Called on the class and not on an instance, so the event methods are declared once here and
    // not again for each avatar.
    CharacterAnimation::DeclareEventMethods();
    types.Register<CharacterSpawnPoint>("Tundralis.Gameplay.CharacterSpawnPoint");
    types.Register<SpawnPointsSettings>("Tundralis.Gameplay.SpawnPointsSettings");
    types.Register<CharacterSettings>("Tundralis.Gameplay.CharacterSettings");
    types.Register<GatheringToolsSettings>("Tundralis.Gameplay.GatheringToolsSettings");
    types.Register<GatheringToolView>("Tundralis.Gameplay.GatheringToolView");
    types.Register<ShovelToolView>("Tundralis.Gameplay.ShovelToolView");
    types.Register<FlameThrowerView>("Tundralis.Gameplay.FlameThrowerView");
    types.Register<BasicGatheringToolShowAnimation>("Tundralis.Gameplay.BasicGatheringToolShowAnimation");
    types.Register<BasicGatheringToolHideAnimation>("Tundralis.Gameplay.BasicGatheringToolHideAnimation");
    types.Register<DestructibleObject>("Tundralis.Gameplay.DestructibleObject");
    types.Register<DestructibleDrop>("Tundralis.Gameplay.DestructibleDrop");
    types.Register<DestructibleCategoryDrop>("Tundralis.Gameplay.DestructibleCategoryDrop");
    types.Register<CustomDropsBehaviour>("Tundralis.Gameplay.CustomDropsBehaviour");
    types.Register<Item3d>("Tundralis.Gameplay.Item3d");
    types.Register<StatesMechanismObjects>("Tundralis.Gameplay.StatesMechanismObjects");
    types.Register<StatesMechanismMeshes>("Tundralis.Gameplay.StatesMechanismMeshes");
    types.Register<DefaultDestructibleObjectAnimation>("Tundralis.Gameplay.DefaultDestructibleObjectAnimation");
    types.Register<InflammableDestructibleObjectAnimation>(
        "Tundralis.Gameplay.InflammableDestructibleObjectAnimation");
    types.Register<DestructibleObjectGroupAnimation>("Tundralis.Gameplay.DestructibleObjectGroupAnimation");
    types.Register<DestructibleObjectGroup>("Tundralis.Gameplay.DestructibleObjectGroup");
    types.Register<DestructibleObjectPointingArrow>("Tundralis.Gameplay.DestructibleObjectPointingArrow");
    types.Register<DestructibleVfxConstant>("Tundralis.Gameplay.DestructibleVfxConstant");
    types.Register<DestructibleVfxObjectBased>("Tundralis.Gameplay.DestructibleVfxObjectBased");
    types.Register<ResourcesCalculator>("Tundralis.Gameplay.ResourcesCalculator");
    types.Register<InflammableDamageView>("Tundralis.Gameplay.InflammableDamageView");
    // Its chain stops at the reactive observer, which names no base: listed so content can make it.
    types.Register<InflammableHealthProgressBarView, Engine::Component>(
        "Tundralis.Gameplay.InflammableHealthProgressBarView");
    types.Register<DestructibleObjectSettings>("Tundralis.Gameplay.DestructibleObjectSettings");
    types.Register<DestructibleObjectsHealthSettings>(
        "Tundralis.Gameplay.DestructibleObjectsHealthSettings");
    // The avatar's rows are registered ahead of the world objects' rows, which look up the
    // interaction, movement, gathering and inventory models. Keep this order unless the row lookup
    // is known not to depend on it.
    RegisterRows();
    RegisterWorldObjects(types);
    RegisterWorldObjectRows();
    // The inventory makes its tool items through the gathering, which sits above it.
    RegisterInventoryModelStep([](SettingsModel& settings) -> std::unique_ptr<IGatheringToolItemFactory> {
        // Converted to the interface by the lambda's declared return type, so the inventory code
        // doesn't need to know the concrete factory. It is built from the settings passed in by
        // the caller, and the remote gathering part is null when there are no remote settings.
        return std::make_unique<GatheringToolItemFactory>(
            settings.Local().GatheringTools<GatheringToolsSettings>(),
            settings.HasRemote() ? settings.Remote().Gathering() : nullptr);
    });
    // Stores the function without calling it, which lets the root code run the interaction tests
    // without depending on the crafting headers. It is one slot: a later assignment would replace
    // this one.
    InteractionTests::PerformRequestedTests = &IInteractable::PerformRequestedTests;
}

}  // namespace Tundralis
