/*
 * Connects the inventory window to the UI facade by registering how to show it, how to tell
 * whether it is open or queued, and how to hide it. On show, the models are looked up in the
 * holder and gathered into the window view model's collaborators, then handed to the window.
 * Lookups that find nothing mostly leave a collaborator unset; just the UI model and the inventory
 * are required. Values that may change while the window is open are passed as callbacks, not as
 * snapshots.
 */
#include "hud/inventory/InventoryScreen.h"

#include <memory>
#include <utility>

#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/IFlyingResources.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/bar/IStoryProgressNumbers.h"
#include "hud/bar/ResourcesPanelModels.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/HolderModels.h"
#include "hud/inventory/IBattlePassSkinSets.h"
#include "hud/inventory/InventoryWindow.h"
#include "hud/inventory/InventoryWindowViewModel.h"
#include "hud/inventory/ISkinsSource.h"
#include "hud/windows/SharedWorldWindows.h"
#include "items/inventory/InventoryModel.h"
#include "items/renewable/RenewableItemsModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/CharacterVisualModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringToolBase.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/remote/BattlePassRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/GameplayCameras.h"

namespace Tundralis::UI {

namespace {

// The currency bar of the window: currencies only, Crystal left out, every slot shown.
std::shared_ptr<IResourcesPanelViewModel> MakeCurrencyBar(IModelsHolder& models, UIFacadeModel& facade,
                                                          Brask::UICore::UIModel* ui, InventoryModel& inventory) {
    auto* time = FindHolderModel<TimeModel>(models);
    // The bar is not built without a time model; the window then has no resources panel, which its
    // interface allows as a null child. The other looked-up models are passed on as found, null
    // included.
    if (time == nullptr) return nullptr;
    ResourcesPanelModels bar;
    bar.inventory = &inventory;
    bar.time = time;
    bar.flyingResources = FindHolderModel<IFlyingResources>(models);
    bar.renewableItems = FindHolderModel<RenewableItemsModel>(models);
    bar.uiFacade = &facade;
    bar.expeditions = FindHolderModel<Gameplay::Expeditions::IExpeditionActivity>(models);
    bar.ui = ui;
    return std::make_shared<ResourcesPanelViewModel>(
        bar, ResourcesPanelOptions{false, true, {ItemId::Crystal}, {ItemCategory::Currency}});
}

std::shared_ptr<InventoryWindowViewModel> MakeViewModel(IModelsHolder& models, UIFacadeModel& facade,
                                                        Brask::UICore::UIModel* ui, InventoryModel& inventory) {
    // Starts from the defaults, so a field whose model is not found below keeps its default value.
    InventoryWindowViewModel::Collaborators c;
    c.ui = ui;
    c.inventory = &inventory;
    c.settings = ItemViewSettings::From(FindHolderModel<SettingsModel>(models));
    c.resourcesPanel = MakeCurrencyBar(models, facade, ui, inventory);
    c.store = FindHolderModel<IStoreBuyer>(models);
    if (auto* gathering = FindHolderModel<Gameplay::CharacterGatheringModel>(models)) {
        if (Gameplay::GatheringToolBase* tool = gathering->GetGatheringTool(GatheringToolType::Main)) {
            c.mainTool = tool;
            // The level is a snapshot taken on opening. With a main tool at level 3 and no shovel,
            // mainToolLevel becomes 3 while the shovel fields stay at their defaults.
            c.mainToolLevel = tool->Level();
        }
        if (Gameplay::GatheringToolBase* shovel = gathering->GetGatheringTool(GatheringToolType::Shovel)) {
            c.shovel = shovel;
            c.shovelLevel = shovel->Level();
        }
    }
    // The overrides group and the visual model come from the same source, so they are either both
    // supplied or both left at their defaults.
    if (auto* visual = FindHolderModel<Gameplay::CharacterVisualModel>(models)) {
        c.overridesGroup = visual->EquipmentVisualOverridesGroup();
        c.characterVisual = visual;
    }
    if (const SettingsModel* settings = FindHolderModel<SettingsModel>(models))
        c.characterSettings = settings->Local().Character<Gameplay::CharacterSettings>();
    c.skins = FindHolderModel<Gameplay::Companion::ISkinsSource>(models);
    c.battlePass = FindHolderModel<IBattlePassSkinSets>(models);
    if (const SettingsModel* settings = FindHolderModel<SettingsModel>(models))
        c.areAllSkinSetsAvailable = [settings] {
            const BattlePassRemoteSettings* pass = settings->HasRemote() ? settings->Remote().BattlePass() : nullptr;
            return pass != nullptr && pass->AreAllSkinSetsAvailable();
        };
    if (auto* session = FindHolderModel<IGameplaySessionTasks>(models))
        c.isDogVisible = [session] { return session->CanSpawnCompanion(FriendshipableObjectId::DogCompanion); };
    if (auto* scenes = FindHolderModel<ScenesModel>(models))
        c.gameplayCamera = [scenes]() -> Engine::Camera* {
            auto* context = scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true);
            auto* cameras = context != nullptr ? dynamic_cast<Gameplay::GameplayCameras*>(context->Cameras()) : nullptr;
            return cameras != nullptr ? cameras->Main() : nullptr;
        };
    // The collaborators are moved, so nothing may be read from them after this line.
    return std::make_shared<InventoryWindowViewModel>(std::move(c));
}

}  // namespace

// Hands the facade the show, query and hide handlers for the inventory screen. The handlers
// capture nothing and find the models through the holder passed to each call, so registering does
// not need any model to exist yet.
void RegisterInventoryScreen() {
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel& facade, const UIFacadeRequest&) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        auto* inventory = FindHolderModel<InventoryModel>(models);
        // Without a UI model or an inventory the request is dropped and no window appears.
        if (ui == nullptr || inventory == nullptr) return;
        // Built now, while the state's models are certain to live.
        auto viewModel = MakeViewModel(models, facade, ui, *inventory);
        // HideAllCut hides the windows below without a transition. The callback shares ownership
        // of the view model, keeping it alive until the window takes it.
        ui->ShowWindow<InventoryWindow>(Brask::UICore::ShowInHierarchyStrategy::HideAllCut,
                                        [viewModel](InventoryWindow* window) { window->Init(viewModel); });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        // Without a UI model the screen counts as not open.
        return ui != nullptr && ui->HasWindow<InventoryWindow>();
    };
    // Show and query travel together in the opener, while hiding is registered by a separate call
    // under the same screen key; both must use the same key to act on one window.
    UIFacadeModel::RegisterScreen(UIFacadeScreen::Inventory, std::move(opener));
    UIFacadeModel::RegisterScreenHide(UIFacadeScreen::Inventory, [](IModelsHolder& models) {
        // Default, not the cut: the window below comes back with its show transition.
        if (Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models))
            ui->HideWindow<InventoryWindow>(Brask::UICore::HideInHierarchyStrategy::Default);
    });
}

}  // namespace Tundralis::UI
