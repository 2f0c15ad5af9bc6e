/*
 * Connects the HUD to the rest of the game: one public function hands component types to the type
 * registry, and factories to the persistent start-up steps and the gameplay model rows. Each
 * factory looks up what its model needs in the models holder or the rows state, and returns an
 * empty result when something it cannot do without is absent. Optional collaborators are passed on
 * as null or left unset, so the models built here have to cope with that. Many of them are raw
 * pointers, or lambdas that capture raw pointers, so the models they come from must outlive the
 * model that receives them.
 */
#include "hud/gameplay/IdleLootScreen.h"
#include "hud/RegisterHudTypes.h"
#include "hud/windows/RegisterHudWindowTypes.h"

#include <memory>
#include <vector>

#include "crafting/CraftSettings.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/bar/ResourcePanelItemEffect.h"
#include "hud/bar/ResourcesPanelItemView.h"
#include "hud/bar/ResourcesPanelView.h"
#include "hud/buttons/ExpeditionButtonView.h"
#include "hud/buttons/HintedButtonView.h"
#include "hud/buttons/ItemAmountComponent.h"
#include "hud/buttons/PriceView.h"
#include "hud/crafters/CrafterRows.h"
#include "hud/facade/BoostersScreen.h"
#include "hud/facade/SettingsScreen.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/flying/DynamicResourcesFlightDestinationComponent.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/flying/FlyingResourcesModel.h"
#include "hud/flying/FlyingResourceView.h"
#include "hud/gameplay/DefenseObjectView.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/gameplay/GameplayWindowBaseButtonView.h"
#include "hud/gameplay/LeaveToBaseButtonView.h"
#include "hud/gameplay/RectFlightDestination.h"
#include "hud/gameplay/ScavengeView.h"
#include "hud/gameplay/TaskView.h"
#include "hud/gameplay/TaskViewAnimations.h"
#include "hud/gameplay/TaskViewModelTypes.h"
#include "hud/gameplay/ToolLevelRequirementView.h"
#include "hud/gameplay/WorkshopCameraTarget.h"
#include "hud/IDestroyTaskWindows.h"
#include "hud/IExpeditionItemSources.h"
#include "hud/indicators/OffScreenTargetIndicatorOffsetsSettings.h"
#include "hud/indicators/OffScreenTargetIndicatorsView.h"
#include "hud/indicators/OffScreenTargetIndicatorView.h"
#include "hud/input/FloatingJoystick.h"
#include "hud/input/ScreenEdgeTouchDetectorUI.h"
#include "hud/input/TouchDetectorUI.h"
#include "hud/interstitial/InterstitialPanel.h"
#include "hud/inventory/RegisterInventoryTypes.h"
#include "hud/IScavengeItemSources.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "hud/loading/GameEndWindow.h"
#include "hud/loading/GameLoadingWindow.h"
#include "hud/loading/SceneLoadingWindow.h"
#include "hud/offers/ResourcesPackView.h"
#include "hud/offers/ToolDamageOfferView.h"
#include "hud/speech/SpeechBubbleInteractable.h"
#include "hud/speech/SpeechBubbleModel.h"
#include "hud/speech/SpeechBubblePlayer.h"
#include "hud/speech/SpeechBubbleSettings.h"
#include "hud/speech/SpeechBubbleView.h"
#include "hud/strips/DamageReceivedView.h"
#include "hud/strips/NotificationView.h"
#include "hud/strips/RegenerationTimerView.h"
#include "hud/strips/VisionBlockPanel.h"
#include "hud/toast/FloatingTextPanel.h"
#include "hud/traders/TraderScreen.h"
#include "hud/traders/TraderWindowTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/worldspace/FloatingHpModel.h"
#include "hud/worldspace/GunRequiredView.h"
#include "hud/worldspace/InflammableElements.h"
#include "hud/worldspace/LowLevelView.h"
#include "hud/worldspace/WorldSpaceCanvas.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/FlareModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringToolBase.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/requirements/ResourceOpeningTasksSettings.h"
#include "tasks/view_models/TaskViewModelFactories.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/camera/GameplayCameras.h"
#include "world/temperature/TemperatureModel.h"

namespace Tundralis::UI {

namespace {

// The facade the persistent scene carries; without one the model is not
// created and the holder's count check names it.
CreatedModel CreateUIModelAdapter(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    const std::vector<Brask::UICore::UIModel*> found =
        Engine::Runtime::Current().FindObjectsOfType<Brask::UICore::UIModel>();
    if (found.empty()) return CreatedModel();
    // Duplicates do not stop the start-up: with two facades found, the first in the search result
    // is used and the other is left alone.
    if (found.size() > 1)
        Engine::Log::Warning("More than one UIModel in the loaded scenes; the first one found is used.");
    // The time model comes later in the start-up; the countdown panel asks for it when shown.
    auto adapter = std::make_unique<UIModelPersistentAdapter>(
        *found.front(), [holder = Engine::Ref<PersistentModelsHolder>(&holder)]() -> TimeModel* {
            // The reference is read afresh on each call, and both a holder that is gone and a time
            // model not yet made come out as null. The caller must therefore check the result
            // every time, not just once.
            PersistentModelsHolder* models = holder.Get();
            return models != nullptr ? models->Get<TimeModel>(true) : nullptr;
        });
    // Likewise the inventory and settings the stat reports read.
    adapter->CombatStatReport().SetModels([holder = Engine::Ref<PersistentModelsHolder>(&holder)] {
        // This runs when the reports ask for their models, not while the adapter is built, so
        // models added to the holder in between are found. The inventory and the settings are
        // looked up independently, and either can be null while the other is set.
        CombatStatReportPanelPresenter::Models models;
        if (PersistentModelsHolder* live = holder.Get()) {
            models.inventory = live->Get<InventoryModel>(true);
            models.settings = live->Get<SettingsModel>(true);
        }
        return models;
    });
    // Ownership of the adapter moves into the result here. The UIModel inside it was passed by
    // reference and still belongs to its scene.
    return CreatedModel::Own(std::move(adapter));
}

// The avatar is the Character on the object the scene context names.
const Engine::Transform* SceneCharacterTransform(ScenesModel* scenes) {
    // Each link of the chain may be absent: no scenes model, no active gameplay context or no
    // named character all end in a null transform, which CreateItemSourceModel passes on unchecked
    // as an optional collaborator.
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true) : nullptr;
    Engine::Component* named = context != nullptr ? context->Character() : nullptr;
    return named != nullptr ? named->GetTransform() : nullptr;
}

// Fills one Collaborators struct from the rows state and moves it into the model. Some entries are
// values read once, now; others are functions that ask again at every call. Keep that split when
// adding an entry: anything that changes during play belongs in a function.
GameplayModelRow::Made CreateItemSourceModel(GameplayRowsState& state) {
    auto* settings = state.Get<SettingsModel>(true);
    // Settings are the one hard requirement: the items, the craft settings, the opening tasks and
    // the last task number are all read through this pointer below without another check.
    if (settings == nullptr) return {};
    ItemSourceModel::Collaborators c;
    c.items = settings->Local().Items<ItemsSettings>();
    // One camera model fills four entries: the pointer, the two functions and the event source.
    // They are set together or not at all, so finding one of them set means the others are too.
    if (auto* camera = state.Get<Gameplay::GameplayCameraModel>(true)) {
        c.camera = camera;
        // The camera is captured as a raw pointer, so this function must not be called once the
        // camera model is gone. The same holds for the focus function below.
        c.setAddedFocusBlink = [camera](const std::vector<Engine::GameObject*>& blink) {
            camera->SetAddedFocusBlink(blink);
        };
        c.focusWithExtraTime = [camera](const std::vector<Gameplay::ICameraFocusable*>& objects, float extra, bool hide) {
            camera->FocusObject(objects, extra, hide);
        };
        c.cameraEvents = camera;
    }
    // The tool is asked for at each call, so a change of main tool is seen without rebuilding the
    // model. Without a gathering model the function itself stays unset, which differs from a
    // function that returns a null tool.
    if (auto* gathering = state.Get<Gameplay::CharacterGatheringModel>(true))
        c.mainTool = [gathering]() -> const Gameplay::IGatheringTool* { return gathering->GetMainTool(); };
    // The transform is taken once, while the model is made; a different avatar in the scene later
    // on would not be picked up through this entry.
    c.character = SceneCharacterTransform(state.Get<ScenesModel>(true));
    c.scavenges = state.FindProvider<IScavengeItemSources>();
    // The adapter serves twice, as the toast target and as the way to the UI model used for the
    // overlay. Without it both are null.
    auto* adapter = state.Get<UIModelPersistentAdapter>(true);
    c.toasts = adapter;
    c.overlay = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    // The session is fetched by its row and then cast to the tasks interface. The cast gives null
    // both for an empty row and for a model that does not implement the interface, so the one
    // check below covers both cases.
    auto* session = dynamic_cast<IGameplaySessionTasks*>(state.ModelOfRow(GameplayRowsState::SessionRow));
    c.session = session;
    if (session != nullptr)
        c.currentTaskNumber = [session, settings] {
            // With a session but no current task the answer is -1; with a task, its GUID is turned
            // into an absolute number by the settings. Without a session the function is never
            // set, so a caller has to test for that before calling it.
            const Gameplay::Tasks::Task* current = session->CurrentTask();
            return current != nullptr ? settings->GetAbsoluteTaskNumber(std::string_view(current->Settings().Guid())) : -1;
        };
    // Unlike the current task's number, the last one is read a single time and kept as a value.
    c.lastTaskNumber = settings->GetAbsoluteLastTaskNumber();
    c.craft = settings->Local().Craft<CraftSettings>();
    // The ratio is narrowed to the Water generator group here, so the item source model needs to
    // know nothing of the idle loot model or its groups.
    if (auto* idleLoot = state.Get<IdleLootModel>(true))
        c.waterGeneratorsRatio = [idleLoot] { return idleLoot->GetRatioCompleted(IdleLootGeneratorGroupId::Water); };
    c.openingTasks = settings->Local().ResourceOpeningTasksSettings<Gameplay::Tasks::ResourceOpeningTasksSettings>();
    // The two expedition interfaces are looked up separately, so one can be present while the
    // other is null.
    c.expeditions = state.FindProvider<Gameplay::Expeditions::IExpeditionActivity>();
    c.expeditionSources = state.FindProvider<Gameplay::Expeditions::IExpeditionItemSources>();
    // The scene context is looked up inside the function, so each call answers for the scene
    // active at that moment. Null means either no gameplay context or a context without a vehicle.
    if (auto* scenes = state.Get<ScenesModel>(true))
        c.vehicle = [scenes]() -> Engine::Component* {
            auto* context = scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true);
            return context != nullptr ? context->Vehicle() : nullptr;
        };
    return GameplayModelRow::Made::Of(std::make_unique<ItemSourceModel>(std::move(c)));
}

// Nothing is required here: the model is made even when every lookup fails, with the matching
// entries left null or unset.
GameplayModelRow::Made CreateWorldWindowsModel(GameplayRowsState& state) {
    WorldWindowsModel::Collaborators c;
    // The address of the state itself is kept, so the state has to live at least as long as the
    // model.
    c.models = &state;
    c.interaction = state.Get<Gameplay::CharacterInteractionModel>(true);
    c.session = dynamic_cast<IGameplaySessionTasks*>(state.ModelOfRow(GameplayRowsState::SessionRow));
    c.destroyTaskWindows = state.FindProvider<IDestroyTaskWindows>();
    // This points at a member inside the gathering model, not at a copy, so it is valid just as
    // long as that model lives. The flare entry below works the same way.
    if (auto* gathering = state.Get<Gameplay::CharacterGatheringModel>(true))
        c.toolCapReached = &gathering->ToolCapForLocationReached;
    if (auto* flares = state.Get<Gameplay::FlareModel>(true)) c.flareRefresh = &flares->RefreshFlareInteraction;
    if (auto* adapter = state.Get<UIModelPersistentAdapter>(true)) c.ui = adapter->GetUIModel();
    // The flag turns true on finding an active gameplay context, whether or not that context has
    // cameras. A true flag is therefore no promise that the camera entry is set.
    c.inGameplayScene = false;
    if (auto* scenes = state.Get<ScenesModel>(true))
        if (auto* context = scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true)) {
            c.inGameplayScene = true;
            // The component the context names must itself be a GameplayCameras; otherwise the
            // camera entry is left as it was.
            if (auto* cameras = dynamic_cast<Gameplay::GameplayCameras*>(context->Cameras())) c.camera = cameras->Main();
        }
    // The remote settings are read at each call, so a value that appears or changes later takes
    // effect. HasRemote is asked before Remote, and absent remote or general settings count as 0.
    if (auto* settings = state.Get<SettingsModel>(true))
        c.showDestroyTaskWindows = [settings] {
            const auto* general = settings->HasRemote() ? settings->Remote().General() : nullptr;
            return general != nullptr ? general->ShowDestroyTaskWindows() : 0;
        };
    return GameplayModelRow::Made::Of(std::make_unique<WorldWindowsModel>(std::move(c)));
}

// Over the scene context's world-space pool, facing its main camera.
GameplayModelRow::Made CreateWorldSpaceUIModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(false) : nullptr;
    // The context is the hard requirement, because the pool comes from it. The camera is optional
    // and may reach the model as null.
    if (context == nullptr) return {};
    Engine::Component* named = context->Cameras();
    auto* cameras = dynamic_cast<Gameplay::GameplayCameras*>(named);
    // The context may name a component other than the cameras, so when the cast fails the
    // GameplayCameras is looked for through that component.
    if (cameras == nullptr && named != nullptr) cameras = named->GetComponent<Gameplay::GameplayCameras>();
    Engine::Camera* camera = cameras != nullptr ? cameras->Main() : nullptr;
    // Combat's views are read at this moment and handed over as they are, null included. A
    // registration made afterwards does not pass through here for this model, so combat has to
    // register before this row is made.
    return GameplayModelRow::Made::Of(
        std::make_unique<WorldSpaceUIModel>(context->WorldSpaceUIPool(), camera, RegisteredCombatHitViews()));
}

// After the temperature model, over the state's world-space UI.
GameplayModelRow::Made CreateSpeechBubbleModel(GameplayRowsState& state) {
    auto* interaction = state.Get<Gameplay::CharacterInteractionModel>(true);
    auto* temperature = state.Get<Gameplay::TemperatureModel>(true);
    auto* worldUi = state.Get<WorldSpaceUIModel>(true);
    // All three are dereferenced into references just below, so a single missing one means no
    // speech bubble model at all. WorldSpaceUIModel is itself absent without a scene context, and
    // then this model is absent too.
    if (interaction == nullptr || temperature == nullptr || worldUi == nullptr) return {};
    return GameplayModelRow::Made::Of(
        std::make_unique<SpeechBubbleModel>(*interaction, *temperature, *worldUi, static_cast<IModelsHolder&>(state)));
}

// The icon pool is the holder's; without one there is nothing to fly.
CreatedModel CreateFlyingResourcesModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    Brask::SimplePool* pool = holder.GetFlyingResourceViewsPool();
    if (pool == nullptr) return CreatedModel();
    auto* settings = holder.Get<SettingsModel>(true);
    // Missing settings do not stop the model: it is then made with null item settings. Just the
    // pool is essential.
    const ItemsSettings* items = settings != nullptr ? settings->Local().Items<ItemsSettings>() : nullptr;
    // The pool is passed by reference and stays with the holder, while the new model belongs to
    // the result.
    return CreatedModel::Own(std::make_unique<FlyingResourcesModel>(*pool, items));
}

CreatedModel CreateFlyingResourcesFacadeModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    auto* model = holder.Get<FlyingResourcesModel>(true);
    // The facade wraps the flying resources model, so it follows that model's fate: no icon pool
    // means no model, and no model means no facade. A missing UI adapter is tolerated and passes a
    // null UI on.
    if (model == nullptr) return CreatedModel();
    auto* adapter = holder.Get<UIModelPersistentAdapter>(true);
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    return CreatedModel::Own(std::make_unique<FlyingResourcesFacadeModel>(ui, *model));
}

}  // namespace

// Registers everything the HUD contributes: first the task view models, then the component types,
// then the model steps and rows together with the helpers for windows and screens. Nothing is
// built here except the registrations themselves; a factory is handed over as a function for its
// step or row to call.
void RegisterHudTypes(Engine::TypeRegistry& types) {
    using Brask::UICore::UIEntity;
    using Brask::UICore::Window;
    using Engine::Component;
    // The task panel's view models, by the type each task kind names.
    for (const auto& entry : Tasks::TaskViewModelFactories::All()) TaskViewModelTypes::Register(entry.type, entry.factory);
    // Each component type is paired with its full name as text, so renaming a class does not
    // change the name it is registered under. Change such a string only together with whatever
    // refers to it.
    types.Register<GameLoadingWindow>("Tundralis.UI.GameLoadingWindow");
    types.Register<SceneLoadingWindow>("Tundralis.UI.SceneLoadingWindow");
    types.Register<GameEndWindow>("Tundralis.UI.GameEndWindow");
    types.Register<FloatingTextPanel>("Tundralis.UI.FloatingTextPanel");
    types.Register<FlyingResourceView>("Tundralis.UI.FlyingResourceView");
    types.Register<VisionBlockPanel>("Tundralis.UI.VisionBlockPanel");
    types.Register<InterstitialPanel>("Tundralis.UI.InterstitialPanel");
    types.Register<DamageReceivedView>("Tundralis.UI.DamageReceivedView");
    // This type and the next carry their registered name as a constant of their own, so the text
    // has one home and is not repeated here.
    types.Register<ToolDamageOfferView>(ToolDamageOfferView::kTypeName);
    types.Register<ResourcesPackView>(ResourcesPackView::kTypeName);
    types.Register<RegenerationTimerView>("Tundralis.UI.RegenerationTimerView");
    types.Register<NotificationView>("Tundralis.UI.NotificationView");
    types.Register<DynamicResourcesFlightDestinationComponent>("Tundralis.UI.DynamicResourcesFlightDestinationComponent");
    types.Register<ResourcesPanelView>("Tundralis.UI.ResourcesPanelView");
    types.Register<ResourcesPanelItemView>("Tundralis.UI.ResourcesPanelItemView");
    types.Register<ResourcePanelItemEffect>("Tundralis.UI.ResourcePanelItemEffect");
    types.Register<OffScreenTargetIndicatorView>("Tundralis.UI.OffScreenTargetIndicatorView");
    types.Register<OffScreenTargetIndicatorsView>("Tundralis.UI.OffScreenTargetIndicatorsView");
    types.Register<OffScreenTargetIndicatorOffsetsSettings>("Tundralis.UI.OffScreenTargetIndicatorOffsetsSettings");
    types.Register<WorldSpaceCanvas>("Tundralis.UI.WorldSpaceCanvas");
    types.Register<FloatingHpModel>("Tundralis.UI.FloatingHpModel");
    // Here and in some entries below a second type is given explicitly: Component for these views,
    // HintedButtonView for the expedition button. Keep it when editing such an entry, since the
    // registration is made for the pair.
    types.Register<LowLevelView, Component>("Tundralis.UI.LowLevelView");
    types.Register<GunRequiredView, Component>("Tundralis.UI.GunRequiredView");
    types.Register<InflammableDamageElement, Component>("Tundralis.UI.InflammableDamageElement");
    types.Register<InflammableBarElement, Component>("Tundralis.UI.InflammableBarElement");
    types.Register<SpeechBubbleSettings>("Tundralis.UI.SpeechBubbleSettings");
    types.Register<SpeechBubbleView, Component>("Tundralis.UI.SpeechBubbleView");
    types.Register<SpeechBubbleInteractable>("Tundralis.UI.SpeechBubbleInteractable");
    types.Register<SpeechBubbleInteractableTemporary>("Tundralis.UI.SpeechBubbleInteractableTemporary");
    types.Register<SpeechBubblePlayer>("Tundralis.UI.SpeechBubblePlayer");
    types.Register<GameplayWindow>("Tundralis.UI.GameplayWindow");
    types.Register<FloatingJoystick>("Tundralis.UI.FloatingJoystick");
    types.Register<TouchDetectorUI>("Tundralis.UI.TouchDetectorUI");
    types.Register<ScreenEdgeTouchDetectorUI>("Tundralis.UI.ScreenEdgeTouchDetectorUI");
    types.Register<RectFlightDestination>("Tundralis.UI.RectFlightDestination");
    types.Register<TaskView>("Tundralis.UI.TaskView");
    types.Register<TaskViewAnimations>("Tundralis.UI.TaskViewAnimations");
    types.Register<ToolLevelRequirementView>("Tundralis.UI.ToolLevelRequirementView");
    types.Register<WorkshopCameraTarget>("Tundralis.UI.WorkshopCameraTarget");
    types.Register<HintedButtonView>("Tundralis.UI.HintedButtonView");
    types.Register<ExpeditionButtonView, HintedButtonView>("Tundralis.UI.ExpeditionButtonView");
    types.Register<ItemAmountComponent>("Tundralis.UI.ItemAmountComponent");
    types.Register<PriceView>("Tundralis.UI.PriceView");
    types.Register<GameplayWindowBaseButtonView>("Tundralis.UI.GameplayWindowBaseButtonView");
    types.Register<LeaveToBaseButtonView>("Tundralis.UI.LeaveToBaseButtonView");
    types.Register<ScavengeView>("Tundralis.UI.ScavengeView");
    types.Register<DefenseObjectView>("Tundralis.UI.DefenseObjectView");

    // The adapter made by this step is what the flying resources facade and several gameplay rows
    // look up later to reach the UI. It has to be in the holder before they run, or they are built
    // with a null UI.
    RegisterPersistentModelStep(PersistentModelStep::Sync("UIModel", CreateUIModelAdapter));
    RegisterPersistentModelStep(PersistentModelStep::Routine("FlyingResourcesModel", CreateFlyingResourcesModel));
    // This factory finds the flying resources model through the holder, so the step above must
    // have finished first; otherwise the facade is not created.
    RegisterPersistentModelStep(
        PersistentModelStep::Routine("FlyingResourcesFacadeModel", CreateFlyingResourcesFacadeModel));
    // No lookup happens before this model is made, so the row always yields one. It receives the
    // rows state through its IModelsHolder side and can find other models there itself.
    RegisterGameplayModelRow("UIFacadeModel", [](GameplayRowsState& state) {
        return GameplayModelRow::Made::Of(std::make_unique<UIFacadeModel>(static_cast<IModelsHolder&>(state)));
    });
    // This factory takes its camera, gathering tool, idle loot and other sources from the state as
    // it stands when the row is made. A model added after that is missed, except where a function
    // looks it up at call time.
    RegisterGameplayModelRow("ItemSourceModel", CreateItemSourceModel);
    RegisterSettingsScreen();
    RegisterGameplayModelRow("WorldWindowsModel", CreateWorldWindowsModel);
    RegisterHudWindowTypes(types);
    RegisterInventoryTypes(types);
    RegisterCrafterWindowTypes(types);
    RegisterTraderScreen(types);
    RegisterTraderWindowTypes(types);
    RegisterIdleLootScreen();
    RegisterBoostersScreen();
    // The speech bubble factory below gives up when it cannot find this model, so this row must be
    // made before that one.
    RegisterGameplayModelRow("WorldSpaceUIModel", CreateWorldSpaceUIModel);
    RegisterGameplayModelRow("SpeechBubbleModel", CreateSpeechBubbleModel);
}

}  // namespace Tundralis::UI
