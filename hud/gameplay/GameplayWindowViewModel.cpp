/*
 * Decides what the in-game HUD shows and what its buttons do. The constructor looks up the game
 * models, builds the view models of the HUD's pieces, runs the visibility rules and subscribes to
 * the events that run them again. A rule reads such things as task progress, the expedition or
 * scavenge state and the remote config, and writes reactive flags. The task panel works
 * differently: a task change sets a deadline, and the frame tick rebuilds the panel once it has
 * passed. Dispose ends all this, and a shared alive flag tells purchase callbacks that arrive
 * later that the HUD is gone.
 */
#include "hud/gameplay/GameplayWindowViewModel.h"

#include "hud/buttons/CraftButtonViewModel.h"
#include "hud/buttons/ExpeditionButtonViewModel.h"
#include "hud/buttons/NpcCraftButtonViewModel.h"
#include "hud/buttons/ScavengeButtonViewModel.h"
#include "hud/gameplay/LeaveExpeditionButtonViewModel.h"
#include "hud/gameplay/ReviewDogShopButtonViewModel.h"
#include "hud/gameplay/ScavengeViewModel.h"
#include "hud/gameplay/SniperMingameReviewButtonViewModel.h"
#include "hud/gameplay/SpecialEquipmentsButtonViewModel.h"

#include "hud/gameplay/IBattlePassesCompactViewModel.h"
#include "hud/gameplay/IBattlePassViewModel.h"
#include "hud/gameplay/IBattlePassViewModelSource.h"
#include "hud/gameplay/IDailyMissionsViewModel.h"
#include "hud/gameplay/IDailyMissionsViewModelSource.h"
#include "hud/gameplay/IDogScavengeButtonSource.h"
#include "hud/gameplay/IScavengePassViewModelSource.h"
#include "hud/IDogScavengeButtonViewModel.h"

#include "crafting/CraftModel.h"
#include "crafting/idleloot/IdleLootButtonViewModel.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/views/CraftingItemsViewModel.h"
#include "crafting/views/CraftingWorkshopGuide.h"
#include "crafting/views/IHeldToolsSource.h"
#include "crafting/views/IScavengeActivity.h"
#include "crafting/views/IToastPresenter.h"
#include "crafting/views/ToolViewModel.h"
#include "hud/bar/IStoryProgressNumbers.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/gameplay/IdleLootScreen.h"
#include "hud/indicators/OffScreenTargetIndicatorsViewModel.h"
#include "hud/IUpgradableResourcePacks.h"
#include "hud/offers/ResourcesPack.h"
#include "hud/offers/ResourcesPackViewModel.h"
#include "hud/offers/ToolDamageOfferViewModel.h"
#include "hud/strips/NotificationViewModel.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/renewable/RenewableItemsModel.h"
#include "player/gathering/BoostersModel.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/GatheringToolTypeSettings.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/notifications/IUpgradableObjectData.h"
#include "sdk/notifications/NotificationsModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/remote/ResourcesPacksSettings.h"
#include "tasks/IUpgradableRequirementsDataProvider.h"

#include <any>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/IInteractable.h"
#include "crafting/IWorkshop.h"
#include "crafting/views/IExpeditionActivity.h"
#include "framework/TypeExtensions.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/gameplay/IObjectDefenseEvents.h"
#include "hud/gameplay/ISpecialOffers.h"
#include "hud/gameplay/IStoreProductBuyer.h"
#include "hud/gameplay/ShopCategory.h"
#include "hud/gameplay/TaskViewModelTypes.h"
#include "hud/gameplay/WorkshopCameraTarget.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/IExpeditionsHudSource.h"
#include "hud/inventory/InventoryButtonViewModel.h"
#include "hud/IPerkUnlocks.h"
#include "hud/temperature/TemperatureViewModel.h"
#include "items/IInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Health.h"
#include "player/character/InputModel.h"
#include "sdk/ads/GameAdButtonViewModel.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "spine/connection/GameplayTime.h"
#include "spine/connection/TutorialModel.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/root/Game.h"
#include "spine/scenes/SceneSettings.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/scenes/ScenesSettings.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/remote/EquipmentRemoteSettings.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/view_models/ITaskViewModel.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/UnitModel.h"

namespace Tundralis::UI {

namespace {

using Gameplay::Tasks::Task;

// Asks the source again on each call, so a rule uses the config in force when it runs, not the one
// from construction.
const Brask::RemoteGameConfig& Remote() { return RemoteConfigSource::Live(); }

}  // namespace

// The lookups may leave a member null, so later code tests before use. They come first because
// CreateHudPieces and the rules after it read these members.
GameplayWindowViewModel::GameplayWindowViewModel(IModelsHolder& models) : _models(models) {
    _gameplaySessionModel = FindModel<IGameplaySessionTasks>(models);
    _expeditionControllerModel = FindModel<Gameplay::Expeditions::IExpeditionActivity>(models);
    _expeditionEvents = FindModel<Gameplay::Expeditions::IExpeditionsHudSource>(models);
    _gameplayCameraModel = models.Get<Gameplay::GameplayCameraModel>(true);
    _inputModel = models.Get<Gameplay::InputModel>(true);
    _scavengesModel = FindModel<IActiveScavengeSource>(models);
    _settingsModel = models.Get<SettingsModel>(true);
    _sceneModel = models.Get<ScenesModel>(true);

    // Takes the health only when an active gameplay scene has a Character; otherwise _character
    // stays empty and no damage subscription is made below.
    if (_sceneModel != nullptr)
        if (auto* context = _sceneModel->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true))
            if (auto* character = dynamic_cast<Gameplay::Character*>(context->Character()))
                _character = character->HealthComponent();

    _isResourcePanelVisible = true;
    CreateHudPieces();
    CreatePassesPieces();
    _loadingChunkTextVisible.SetValue(false);
    // The scavenge state is sampled once: the view model is made only if a scavenge is already
    // active when the HUD is built. The ScavengeLoadedEvent handler below does not revisit it.
    _isScavengeViewVisible = IsScavengeActive();
    // The UI:: prefix is needed: inside this class the plain name ScavengeViewModel means the
    // accessor, which hides the type. The same goes for the other pieces whose accessor shares
    // their type's name.
    if (_isScavengeViewVisible) _scavengeViewModel = std::make_shared<UI::ScavengeViewModel>(models);
    {
        auto* facade = models.Get<UIFacadeModel>(true);
        _specialEquipmentsButtonViewModel =
            std::make_shared<UI::SpecialEquipmentsButtonViewModel>(_gameplaySessionModel, _settingsModel, facade);
        _reviewDogShopButtonViewModel =
            std::make_shared<UI::ReviewDogShopButtonViewModel>(_gameplaySessionModel, _settingsModel, facade);
        _sniperMinigameReviewButtonViewModel = std::make_shared<UI::SniperMingameReviewButtonViewModel>(models);
    }
    // Also read once, here and on the next line, so the button's model exists when the flag is
    // true and stays null when it is false.
    _isLeaveExpeditionButtonVisible.SetValue(IsExpeditionActive());
    if (IsExpeditionActive()) _leaveExpeditionButtonViewModel = std::make_shared<UI::LeaveExpeditionButtonViewModel>(models);
    // Always made; the episode rules decide which of them shows.
    _craftButtonViewModel = std::make_shared<UI::CraftButtonViewModel>(models);
    _npcCraftButtonViewModel = std::make_shared<UI::NpcCraftButtonViewModel>(models);
    _scavengeButtonViewModel = std::make_shared<UI::ScavengeButtonViewModel>(models);
    _expeditionButtonViewModel = std::make_shared<UI::ExpeditionButtonViewModel>(models);

    // Runs the task rules by hand for the task that is already current, since the subscription
    // below reports only later changes.
    OnCurrentTaskChanged();
    UpdateTutorial();
    // Overrides the delay OnCurrentTaskChanged has just set: a deadline of 0 has passed by the
    // first frame tick, so the first task panel is built without waiting.
    _updateTaskViewModelTime = 0.0f;

    // Both tasks the event carries are ignored; the rules ask the session model for the current
    // one.
    if (_gameplaySessionModel != nullptr)
        _currentTaskChanged = Engine::Subscription(_gameplaySessionModel->CurrentTaskChangedEvent(),
                                                   [this](Task*, Task*) { OnCurrentTaskChanged(); });
    if (auto* time = models.Get<TimeModel>(true)) {
        // Update runs from this tick, so without a TimeModel no task panel is built.
        _frameTick = Engine::Subscription(time->FrameTick, [this](int) { Update(); });
        _secondsTick = Engine::Subscription(time->SecondsTick,
                                            [this](int) { _isShopExclamationMarkAvailable.SetValue(false); });
    }
    // Both events lead to the same rule, which asks the model for the current tutorial and ignores
    // the type the event carries.
    if (auto* tutorial = models.Get<TutorialModel>(true)) {
        _tutorialStarted = Engine::Subscription(tutorial->TutorialStarted, [this](TutorialType) { UpdateTutorial(); });
        _tutorialCompleted =
            Engine::Subscription(tutorial->TutorialCompleted, [this](TutorialType) { UpdateTutorial(); });
    }
    if (auto* store = FindModel<IStorePurchases>(models))
        _purchaseCompleted = Engine::Subscription(store->PurchaseCompleted(), [this](StoreProductCategory category) {
            switch (category) {
                case StoreProductCategory::NoAds: UpdateNoAdsButton(); break;
                // A shown offer whose own purchase is completing re-runs the rule itself, once it
                // counted the pack (the store raises this before it answers the buyer).
                case StoreProductCategory::ResourcesPacks:
                    // The event names only a category, so the object's id comes from the shown
                    // offer. It is passed by value, which matters because the call drops the offer
                    // it was read from.
                    if (_resourcesPackViewModel != nullptr && !_resourcesPackViewModel->IsBuying())
                        UpdateResourcesPackView(_resourcesPackViewModel->UpgradableObjectId(), true);
                    break;
                case StoreProductCategory::Boosters: UpdateToolDamageOffer(); break;
                // These purchases feed no rule of this class, so nothing is run again.
                case StoreProductCategory::Skin:
                case StoreProductCategory::Weapons:
                case StoreProductCategory::BattlePass: break;
            }
        });
    if (auto* interaction = models.Get<Gameplay::CharacterInteractionModel>(true)) {
        _interactionStarted = Engine::Subscription(interaction->InteractionStarted, [this](Gameplay::IInteractable& object) {
            // Only an object that is both upgradable and interactable can bring an offer; any
            // other leaves the current one alone.
            if (auto* upgradable = dynamic_cast<IUpgradableObject*>(&object); upgradable && object.IsInteractable())
                UpdateResourcesPackView(upgradable->Id(), true);
        });
        _interactionEnded = Engine::Subscription(interaction->InteractionEnded, [this](Gameplay::IInteractable& object) {
            // The end is not filtered by IsInteractable, so an object that stopped being
            // interactable in the meantime still takes its offer away.
            if (auto* upgradable = dynamic_cast<IUpgradableObject*>(&object))
                UpdateResourcesPackView(upgradable->Id(), false);
        });
    }
    if (auto* offers = FindModel<ISpecialOffers>(models))
        _offerShown = Engine::Subscription(offers->OfferShown(), [this](SpecialOffer offer) {
            if (offer == SpecialOffer::NoAds) UpdateNoAdsButton();
        });
    if (auto* upgradables = FindModel<IUpgradableObjectsModel>(models))
        _upgradableObjectStateChanged = Engine::Subscription(
            upgradables->UpgradableObjectStateChanged(), [this](UpgradableObjectId id, UpgradableObjectState state) {
                // Passing false withdraws the offer on view, because a pack is offered only before
                // the upgrade starts.
                if (state == UpgradableObjectState::Upgrading) UpdateResourcesPackView(id, false);
            });
    // DefenseFinished and ObjectDestroyed both lower the flag, so either one alone is enough to
    // take the view away.
    if (auto* defense = FindModel<IObjectDefenseEvents>(models)) {
        using DefenseId = Gameplay::DefenseObjectId;
        _defenseStarted = Engine::Subscription(defense->DefenseStarted(),
                                               [this](DefenseId) { _isDefenseObjectViewVisible.SetValue(true); });
        _defenseFinished = Engine::Subscription(defense->DefenseFinished(),
                                                [this](DefenseId) { _isDefenseObjectViewVisible.SetValue(false); });
        _objectDestroyed = Engine::Subscription(defense->ObjectDestroyed(),
                                                [this](DefenseId) { _isDefenseObjectViewVisible.SetValue(false); });
    }
    // The mission and pass rules read the expedition state, so they run again when an expedition
    // loads instead of waiting for the next task change.
    if (_expeditionEvents != nullptr)
        _expeditionLoaded = Engine::Subscription(_expeditionEvents->ExpeditionLoaded(), [this] {
            UpdateDailyMissions();
            UpdatePasses();
        });
    if (_scavengesModel != nullptr)
        _scavengeLoaded = Engine::Subscription(_scavengesModel->ScavengeLoadedEvent(), [this](Scavenge*) {
            UpdateDailyMissions();
            UpdatePasses();
        });
    // Get gives null when the constructor found no character, and hits then raise no flag.
    if (Gameplay::Health* health = _character.Get())
        _healthChanged = Engine::Subscription(health->HealthChanged(), [this](float delta) { OnHealthChanged(delta); });

    UpdateNoAdsButton();
    UpdateToolDamageOffer();
    UpdateEpisodeButtons();
    // Set once and not revisited by the rules; only the exact value 1 shows the button.
    _isResourcesPacksButtonVisible.SetValue(Remote().enableResourcesPacksWindow == 1);
    // The dog's scavenge button view model comes with the companion.
    const bool dogScavenge = (IsExpeditionActive() || IsScavengeActive()) && _gameplaySessionModel != nullptr &&
                             _gameplaySessionModel->CanSpawnCompanion(FriendshipableObjectId::DogCompanion);
    // True only inside an expedition or a scavenge, and only if the session allows the dog. The
    // view model can still be null while the flag is true, when no IDogScavengeButtonSource is
    // found.
    _isDogScavengeButtonVisible.SetValue(dogScavenge);
    if (dogScavenge)
        if (auto* source = FindModel<IDogScavengeButtonSource>(models))
            _dogScavengeButtonViewModel = source->CreateDogScavengeButtonViewModel(models, false);
}

// Covers a HUD destroyed without an earlier Dispose; after one, this call does nothing.
GameplayWindowViewModel::~GameplayWindowViewModel() { Dispose(); }

// The button accessors here hand out the concrete model as its interface and share ownership, so a
// holder can keep the object past this one, although Dispose has been called on it by then.
std::shared_ptr<IHintedButtonViewModel> GameplayWindowViewModel::CraftButtonViewModel() const {
    return _craftButtonViewModel;
}
std::shared_ptr<IHintedButtonViewModel> GameplayWindowViewModel::NpcCraftButtonViewModel() const {
    return _npcCraftButtonViewModel;
}
std::shared_ptr<IHintedButtonViewModel> GameplayWindowViewModel::ExpeditionButtonViewModel() const {
    return _expeditionButtonViewModel;
}
std::shared_ptr<IHintedButtonViewModel> GameplayWindowViewModel::ScavengeButtonViewModel() const {
    return _scavengeButtonViewModel;
}

void GameplayWindowViewModel::CreateHudPieces() {
    auto* adapter = _models.Get<UIModelPersistentAdapter>(true);
    // ui may be null and is passed on as it is to the bar and the indicators.
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    auto* time = _models.Get<TimeModel>(true);
    auto* facade = _models.Get<UIFacadeModel>(true);
    CreateCraftingPieces(facade);
    // The context is always made and then judged by its idleLoot member: null there means no
    // button model.
    if (IdleLootUiContext idleLoot = MakeIdleLootUiContext(_models); idleLoot.idleLoot != nullptr)
        _idleLootButtonViewModel = std::make_shared<::Tundralis::IdleLootButtonViewModel>(idleLoot);
    // The equipment settings are read only when remote settings exist; otherwise the button model
    // is given null in their place.
    if (auto* inventory = _models.Get<InventoryModel>(true))
        _inventoryButtonViewModel = std::make_shared<UI::InventoryButtonViewModel>(
            inventory,
            _settingsModel != nullptr && _settingsModel->HasRemote() ? _settingsModel->Remote().Equipment() : nullptr,
            _gameplaySessionModel,
            [facade] {
                // The callback keeps the raw facade pointer, so the facade has to outlive the
                // button model.
                if (facade != nullptr) facade->Show(UIFacadeScreen::Inventory);
            },
            FindModel<IPerkUnlocks>(_models));
    // The bar needs both an inventory and a clock. If one is missing it is not built, and the
    // ResourcesPanelViewModel accessor returns null.
    if (auto* inventory = _models.Get<InventoryModel>(true); inventory != nullptr && time != nullptr) {
        // The bar gets only a raw pointer to these numbers, so _storyNumbers must live as long as
        // the bar model can read them.
        _storyNumbers = std::make_unique<SessionStoryProgressNumbers>(_gameplaySessionModel, _settingsModel);
        ResourcesPanelModels bar;
        bar.inventory = inventory;
        bar.time = time;
        // Apart from story, the fields set from here on can be null; only inventory and time were
        // checked.
        bar.flyingResources = FindModel<IFlyingResources>(_models);
        bar.renewableItems = _models.Get<RenewableItemsModel>(true);
        bar.story = _storyNumbers.get();
        bar.uiFacade = facade;
        bar.expeditions = _expeditionControllerModel;
        bar.ui = ui;
        _resourcesPanelViewModel = std::make_shared<UI::ResourcesPanelViewModel>(
            bar, ResourcesPanelOptions{true, false, {},
                                       {ItemCategory::Currency, ItemCategory::Resource, ItemCategory::UniqueResource,
                                        ItemCategory::StoryItem, ItemCategory::Key}});
    }
    // Only a state with notifications has the strip.
    if (auto* notifications = _models.Get<NotificationsModel>(true); notifications != nullptr && facade != nullptr)
        _notificationViewModel = std::make_shared<UI::NotificationViewModel>(*notifications, _gameplayCameraModel, *facade);
    _gameAdButtonViewModel = std::make_shared<UI::GameAdButtonViewModel>(GameAdType::Saltmere, _settingsModel);
    // The temperature, settings and unit models are passed by reference, so all three must exist
    // before the view model can be made.
    if (auto* temperature = _models.Get<Gameplay::TemperatureModel>(true); temperature != nullptr && _settingsModel != nullptr)
        if (auto* units = FindModel<Gameplay::UnitModel>(_models))
            _temperatureViewModel = std::make_shared<UI::TemperatureViewModel>(*temperature, *_settingsModel, *units);
    if (auto* boosters = _models.Get<Gameplay::BoostersModel>(true)) {
        // Only boosters is certain to be set here; time, adverts and gathering may be null.
        UI::ToolDamageOfferViewModel::Collaborators offer;
        offer.boosters = boosters;
        offer.time = time;
        offer.adverts = FindModel<IRewardedVideos>(_models);
        offer.gathering = FindModel<Gameplay::IHeldToolsSource>(_models);
        _toolDamageOfferViewModel = std::make_shared<UI::ToolDamageOfferViewModel>(offer);
    }
    // Makes two independent indicator models from the same inputs, each disposed on its own. The
    // scene, time and settings models are dereferenced, hence the test; ui alone may be null.
    if (_sceneModel != nullptr && time != nullptr && _settingsModel != nullptr) {
        _offScreenTargetIndicatorsViewModel =
            UI::OffScreenTargetIndicatorsViewModel::Create(*_sceneModel, ui, *time, *_settingsModel);
        _dogLootCacheIndicatorViewModel =
            UI::OffScreenTargetIndicatorsViewModel::Create(*_sceneModel, ui, *time, *_settingsModel);
    }
}

void GameplayWindowViewModel::CreatePassesPieces() {
    // Each pass or mission model comes from a source found by its interface; without the source
    // the model stays null.
    if (auto* missions = FindModel<IDailyMissionsViewModelSource>(_models))
        _dailyMissionsViewModel = missions->CreateDailyMissionsViewModel(_models);
    auto* battlePass = FindModel<IBattlePassViewModelSource>(_models);
    if (battlePass != nullptr) _battlePassViewModel = battlePass->CreateBattlePassViewModel(_models);
    if (auto* scavengePass = FindModel<IScavengePassViewModelSource>(_models))
        _scavengePassViewModel = scavengePass->CreateScavengePassViewModel(_models);
    // Has to come after both passes, since the compact model is built from their models. The
    // scavenge pass may still be null here if its source is missing.
    if (battlePass != nullptr)
        _battlePassesCompactViewModel =
            battlePass->CreateBattlePassesCompactViewModel(_battlePassViewModel, _scavengePassViewModel);
}

// Lends a raw pointer, unlike the shared accessors: this object stays the owner, and the pointer
// must not be kept beyond it.
IGameAdButtonViewModel* GameplayWindowViewModel::GameAdButtonViewModel() const { return _gameAdButtonViewModel.get(); }

void GameplayWindowViewModel::CreateCraftingPieces(UIFacadeModel* facade) {
    auto* crafts = _models.Get<CraftModel>(true);
    // Without crafts there is no guide, no crafting items model and no tool model, so those
    // members stay null.
    if (crafts == nullptr) return;
    // Made before the context, whose showWorkshop callback points at it.
    _workshopGuide = std::make_unique<CraftingWorkshopGuide>(*crafts, FindModel<Gameplay::IGameplayCameraFocus>(_models), facade);
    CraftingViewsContext context;
    context.crafts = crafts;
    context.items = _settingsModel != nullptr ? _settingsModel->Local().Items<ItemsSettings>() : nullptr;
    context.time = _models.Get<TimeModel>(true);
    context.skipWindows = facade;
    context.toast = FindModel<IToastPresenter>(_models);
    context.expeditions = _expeditionControllerModel;
    context.scavenges = FindModel<IScavengeActivity>(_models);
    // The callback holds a bare pointer to the guide, so _workshopGuide must not be replaced or
    // freed while a crafting model can still call it.
    context.showWorkshop = [guide = _workshopGuide.get()](WorkshopId workshop) { guide->ShowWorkshop(workshop); };
    _craftingItemsViewModel = std::make_shared<::Tundralis::CraftingItemsViewModel>(context);

    const auto* toolSettings =
        _settingsModel != nullptr ? _settingsModel->Local().GatheringTools<Gameplay::GatheringToolsSettings>() : nullptr;
    auto* boosters = _models.Get<Gameplay::BoostersModel>(true);
    // Captures the locals by reference, which holds only because the lambda is called within this
    // function and not stored. The tools share one context and differ in type and booster type.
    auto makeTool = [&](GatheringToolType type) {
        ToolViewModel::Tool tool;
        tool.type = type;
        // The settings, or the entry for this type, may be missing; boosterType then keeps its
        // default.
        if (toolSettings != nullptr)
            if (const Gameplay::GatheringToolTypeSettings* settings = toolSettings->GetSettingsForType(type))
                tool.boosterType = settings->BoosterType;
        tool.held = FindModel<Gameplay::IHeldToolsSource>(_models);
        tool.booster = boosters;
        // This is the address of the model's own event, so the BoostersModel must live as long as
        // a tool model uses it.
        tool.boosterChanged = boosters != nullptr ? &boosters->BoosterStateChange : nullptr;
        return std::make_shared<ToolViewModel>(context, tool);
    };
    _gatheringToolViewModel = makeTool(GatheringToolType::Main);
    _shovelViewModel = makeTool(GatheringToolType::Shovel);
}

std::shared_ptr<IResourcesPanelViewModel> GameplayWindowViewModel::ResourcesPanelViewModel() const {
    return _resourcesPanelViewModel;
}

std::shared_ptr<IGameplayWindowBaseButtonViewModel> GameplayWindowViewModel::SpecialEquipmentsButtonViewModel() const {
    return _specialEquipmentsButtonViewModel;
}

std::shared_ptr<IGameplayWindowBaseButtonViewModel> GameplayWindowViewModel::DogShopReviewButtonViewModel() const {
    return _reviewDogShopButtonViewModel;
}

// Null unless a scavenge was active when this object was built.
std::shared_ptr<IScavengeViewModel> GameplayWindowViewModel::ScavengeViewModel() const { return _scavengeViewModel; }

std::shared_ptr<IGameplayWindowBaseButtonViewModel> GameplayWindowViewModel::SniperMinigameReviewButtonViewModel() const {
    return _sniperMinigameReviewButtonViewModel;
}

// Null unless an expedition was active when this object was built.
std::shared_ptr<ILeaveToBaseButtonViewModel> GameplayWindowViewModel::LeaveExpeditionButtonViewModel() const {
    return _leaveExpeditionButtonViewModel;
}

// Null when the NotificationsModel or the UI facade was missing at construction.
std::shared_ptr<INotificationViewModel> GameplayWindowViewModel::NotificationViewModel() const {
    return _notificationViewModel;
}

void GameplayWindowViewModel::Dispose() {
    // Both an explicit release and the destructor come here, so only the first call may get
    // through.
    if (_disposed) return;
    // Set before any piece is disposed, so a callback or a nested Dispose that a piece sets off
    // finds the HUD already closed.
    _disposed = true;
    *_alive = false;
    // From here on the joystick handlers do nothing, so a late touch does not reach the input
    // model.
    _inputModel = nullptr;
    // The pieces are disposed but not released: the accessors go on returning them until this
    // object is destroyed. Each is tested because it exists only if its models did.
    if (_resourcesPanelViewModel != nullptr) _resourcesPanelViewModel->Dispose();
    if (_notificationViewModel != nullptr) _notificationViewModel->Dispose();
    if (_offScreenTargetIndicatorsViewModel != nullptr) _offScreenTargetIndicatorsViewModel->Dispose();
    if (_dogLootCacheIndicatorViewModel != nullptr) _dogLootCacheIndicatorViewModel->Dispose();
    if (_dogScavengeButtonViewModel != nullptr) _dogScavengeButtonViewModel->Dispose();
    if (_craftButtonViewModel != nullptr) _craftButtonViewModel->Dispose();
    if (_npcCraftButtonViewModel != nullptr) _npcCraftButtonViewModel->Dispose();
    if (_expeditionButtonViewModel != nullptr) _expeditionButtonViewModel->Dispose();
    if (_scavengeButtonViewModel != nullptr) _scavengeButtonViewModel->Dispose();
    if (_craftingItemsViewModel != nullptr) _craftingItemsViewModel->Dispose();
    if (_gatheringToolViewModel != nullptr) _gatheringToolViewModel->Dispose();
    if (_shovelViewModel != nullptr) _shovelViewModel->Dispose();
    if (_idleLootButtonViewModel != nullptr) _idleLootButtonViewModel->Dispose();
    if (_inventoryButtonViewModel != nullptr) _inventoryButtonViewModel->Dispose();
    if (_temperatureViewModel != nullptr) _temperatureViewModel->Dispose();
    if (_toolDamageOfferViewModel != nullptr) _toolDamageOfferViewModel->Dispose();
    if (_resourcesPackViewModel != nullptr) _resourcesPackViewModel->Dispose();
    if (_specialEquipmentsButtonViewModel != nullptr) _specialEquipmentsButtonViewModel->Dispose();
    if (_reviewDogShopButtonViewModel != nullptr) _reviewDogShopButtonViewModel->Dispose();
    if (_sniperMinigameReviewButtonViewModel != nullptr) _sniperMinigameReviewButtonViewModel->Dispose();
    if (_scavengeViewModel != nullptr) _scavengeViewModel->Dispose();
    if (_leaveExpeditionButtonViewModel != nullptr) _leaveExpeditionButtonViewModel->Dispose();
    // The window disposes only the pass buttons it showed: the others go with the HUD.
    if (_dailyMissionsViewModel != nullptr) _dailyMissionsViewModel->Dispose();
    if (_battlePassesCompactViewModel != nullptr) _battlePassesCompactViewModel->Dispose();
    if (_battlePassViewModel != nullptr) _battlePassViewModel->Dispose();
    if (_scavengePassViewModel != nullptr) _scavengePassViewModel->Dispose();
    _healthChanged = Engine::Subscription();
    // The task model is known only by its interface, so the cast finds out at run time whether it
    // can be disposed. It gives null both when there is no task model and when the model is not
    // disposable.
    if (auto* disposable = dynamic_cast<Brask::IDisposable*>(_taskViewModel.Value().get())) disposable->Dispose();
    // Scoped subscriptions stay safe when the model they listen to went first.
    _purchaseCompleted = Engine::Subscription();
    _currentTaskChanged = Engine::Subscription();
    _frameTick = Engine::Subscription();
    _secondsTick = Engine::Subscription();
    _tutorialStarted = Engine::Subscription();
    _tutorialCompleted = Engine::Subscription();
    _interactionStarted = Engine::Subscription();
    _interactionEnded = Engine::Subscription();
    _offerShown = Engine::Subscription();
    _upgradableObjectStateChanged = Engine::Subscription();
    _defenseStarted = Engine::Subscription();
    _defenseFinished = Engine::Subscription();
    _objectDestroyed = Engine::Subscription();
    _expeditionLoaded = Engine::Subscription();
    _scavengeLoaded = Engine::Subscription();
}

// ---- rules --------------------------------------------------------------------------------

bool GameplayWindowViewModel::IsExpeditionActive() const {
    // A missing controller counts as no expedition, so the rules need no check of their own.
    return _expeditionControllerModel != nullptr && _expeditionControllerModel->IsExpeditionActive();
}

// A true answer also means that _scavengesModel is not null, which Update relies on.
bool GameplayWindowViewModel::IsScavengeActive() const {
    return _scavengesModel != nullptr && _scavengesModel->IsScavengeActive();
}

// True once the player is at the given task or has completed it. Between tasks the latest reached
// task stands in for the current one: if its guid matches, the answer is true, otherwise
// CheckTaskCompleted decides. Without a session model the answer is false, which hides the button
// in question.
bool GameplayWindowViewModel::IsTaskIdBasedButtonAvailable(const std::string& startShowGuid) const {
    if (_gameplaySessionModel == nullptr) return false;
    const Task* current = _gameplaySessionModel->CurrentTask();
    const std::string& guid =
        current != nullptr ? current->Settings().Guid() : _gameplaySessionModel->LatestReachedTaskGuid();
    if (guid == startShowGuid) return true;
    return _gameplaySessionModel->CheckTaskCompleted(startShowGuid);
}

void GameplayWindowViewModel::OnCurrentTaskChanged() {
    // Only the task panel waits. Each further change moves the deadline: if the delay were 2,
    // changes at 10 and 11 would give one rebuild, at the first tick at or after 13. The flags
    // below are refreshed at once.
    _updateTaskViewModelTime = GameplayTime::Now() + TaskViewUpdateDelay;
    UpdateIdleLootButton();
    UpdateDailyMissions();
    UpdatePasses();
    UpdateShopButton();
    UpdateBoostersButton();
    UpdateToolDamageOffer();
    UpdateEpisodeButtons();
    UpdateNoAdsButton();
}

void GameplayWindowViewModel::UpdateIdleLootButton() {
    // The activity tests come first, so an expedition or a scavenge hides the button whatever the
    // task progress is.
    _isIdleLootButtonVisible.SetValue(!IsExpeditionActive() && !IsScavengeActive() &&
                                      IsTaskIdBasedButtonAvailable(Remote().taskIDToShowIdleLoot));
}

void GameplayWindowViewModel::UpdateDailyMissions() {
    // Unlike the idle loot button, the missions stay during a scavenge; only an expedition
    // overrules the task progress.
    _areDailyMissionsVisible.SetValue(!IsExpeditionActive() &&
                                      IsTaskIdBasedButtonAvailable(Remote().taskIDToShowDailyMissionsButton));
}

// At most one of the three flags ends up true. With both passes unlocked and no activity running,
// the compact button shows; with one unlocked, that pass shows by itself. In a scavenge with both
// unlocked only the scavenge pass shows, and with just the battle pass unlocked none does. An
// expedition hides all three.
void GameplayWindowViewModel::UpdatePasses() {
    const bool battlePass = IsTaskIdBasedButtonAvailable(Remote().taskIDToShowBattlePassButton);
    const bool scavengePass = IsTaskIdBasedButtonAvailable(Remote().taskIDToShowScavengePassButton);
    const bool expedition = IsExpeditionActive();
    const bool scavenge = IsScavengeActive();
    _isBattlePassesCompactButtonVisible.SetValue(battlePass && scavengePass && !expedition && !scavenge);
    _isBattlePassVisible.SetValue(battlePass && !scavengePass && !expedition && !scavenge);
    // Inside a scavenge the scavenge pass shows alone.
    _isScavengePassVisible.SetValue(scavengePass && !expedition && (!battlePass || scavenge));
}

void GameplayWindowViewModel::UpdateShopButton() {
    // During an expedition or a scavenge the shop shows regardless of progress.
    if (IsExpeditionActive() || IsScavengeActive()) {
        _isShopAvailable.SetValue(true);
        return;
    }
    const std::string* latest =
        _gameplaySessionModel != nullptr ? &_gameplaySessionModel->LatestReachedTaskGuid() : nullptr;
    // Missing data opens the shop too: without a session, a reached task or settings there is no
    // task number to compare. The boosters button does the reverse and hides when there is no
    // session.
    if (latest == nullptr || latest->empty() || _settingsModel == nullptr) {
        _isShopAvailable.SetValue(true);
        return;
    }
    // The bound is included: with taskToShowShopButton at 5, task number 5 shows the button and 4
    // does not.
    _isShopAvailable.SetValue(_settingsModel->GetAbsoluteTaskNumber(std::string_view(*latest)) >=
                              Remote().taskToShowShopButton);
}

void GameplayWindowViewModel::UpdateBoostersButton() {
    // Needs a current task as well as the index, so between tasks the button hides even when the
    // index is high enough.
    _isBoostersButtonAvailable.SetValue(_gameplaySessionModel != nullptr &&
                                        _gameplaySessionModel->CurrentTask() != nullptr &&
                                        _gameplaySessionModel->LatestReachedTaskIndex() >=
                                            Remote().taskIndexToShowBoostersButton);
}

void GameplayWindowViewModel::UpdateToolDamageOffer() {
    // Looked up on each run and not cached, so the rule follows the models holder. A missing
    // offers model hides the offer.
    const ISpecialOffers* offers = FindModel<ISpecialOffers>(_models);
    _isToolDamageOfferVisible.SetValue(offers != nullptr && offers->CanShowInUI(SpecialOffer::ToolDamageBoost, false));
}

// Runs after a task change, a NoAds purchase and a NoAds offer being shown, since each of these
// may change what CanShowInUI answers.
void GameplayWindowViewModel::UpdateNoAdsButton() {
    const ISpecialOffers* offers = FindModel<ISpecialOffers>(_models);
    _isNoAdsPurchaseAvailable.SetValue(offers != nullptr && offers->CanShowInUI(SpecialOffer::NoAds, false));
}

void GameplayWindowViewModel::UpdateTutorial() {
    const TutorialModel* tutorial = _models.Get<TutorialModel>(true);
    // Any other tutorial, or no tutorial model at all, lowers the flag.
    _showInputTutorial.SetValue(tutorial != nullptr && tutorial->CurrentTutorial() == TutorialType::Input);
}

void GameplayWindowViewModel::UpdateEpisodeButtons() {
    const SceneSettings* scene = nullptr;
    // scene stays null if the settings, the scene model or the scenes table is missing, and that
    // counts as not being in an episode.
    if (_settingsModel != nullptr && _sceneModel != nullptr)
        if (const ScenesSettings* scenes = _settingsModel->Local().Scenes())
            scene = scenes->Get(_sceneModel->CurrentScene());
    // All four flags are lowered one by one because a flag keeps its last value until it is set
    // again.
    if (scene == nullptr || !scene->IsEpisode()) {
        _isScavengeButtonVisible.SetValue(false);
        _isCrafterButtonVisible.SetValue(false);
        _isNpcCrafterButtonVisible.SetValue(false);
        _isExpeditionButtonVisible.SetValue(false);
        return;
    }
    // Without an expeditions controller there is no task that opens them.
    const Gameplay::Tasks::TaskSettings* activate =
        _expeditionEvents != nullptr ? _expeditionEvents->ExpeditionActivateTask() : nullptr;
    const Task* current = _gameplaySessionModel != nullptr ? _gameplaySessionModel->CurrentTask() : nullptr;
    // The button opens while the activating task is current and stays once it is completed. The
    // current task is matched by the address of its settings, so an equal copy of the same
    // settings would not count.
    _isExpeditionButtonVisible.SetValue(
        activate != nullptr && ((_gameplaySessionModel != nullptr &&
                                 _gameplaySessionModel->CheckTaskCompleted(activate->Guid())) ||
                                (current != nullptr && &current->Settings() == activate)));
    _isScavengeButtonVisible.SetValue(IsTaskIdBasedButtonAvailable(Remote().taskToShowScavengeButton));
    const bool crafter = IsTaskIdBasedButtonAvailable(Remote().taskToShowCrafterButton);
    const bool npcCrafter = IsTaskIdBasedButtonAvailable(Remote().taskToShowNpcCrafterButton);
    // The NPC button replaces the crafter's but also needs the crafter unlocked: with both
    // unlocked only the NPC button shows, with the crafter alone only the crafter's, and with the
    // NPC crafter alone neither.
    _isCrafterButtonVisible.SetValue(crafter && !npcCrafter);
    _isNpcCrafterButtonVisible.SetValue(crafter && npcCrafter);
}

std::shared_ptr<IResourcesPackViewModel> GameplayWindowViewModel::ResourcesPackViewModel() const {
    return _resourcesPackViewModel;
}

// Works the offer out afresh on each call: it ends either with a new offer and the flag up, or
// with no offer and the flag down. The purchase, interaction and upgrade events can therefore all
// call it without knowing what was shown before.
void GameplayWindowViewModel::UpdateResourcesPackView(UpgradableObjectId upgradableObjectId,
                                                      bool isInteractingWithUpgradable) {
    // Forgotten, not disposed: an offer whose purchase is under way still adds the pack when the store answers.
    _resourcesPackViewModel = nullptr;
    auto* upgradables = FindModel<IUpgradableObjectsModel>(_models);
    IUpgradableObjectData* data =
        upgradables != nullptr ? upgradables->GetUpgradableObject(upgradableObjectId, false) : nullptr;
    // A cast of null gives null, so a missing object needs no test of its own here.
    const auto* requirements = dynamic_cast<const IUpgradableRequirementsDataProvider*>(data);
    auto* packs = FindModel<IUpgradableResourcePacks>(_models);
    // data is tested first because the later terms read it. An offer needs an ongoing interaction,
    // an upgrade not yet started, no pack bought for the object, items still owed and a pack
    // available for it.
    const bool applies = data != nullptr && isInteractingWithUpgradable &&
                         data->State() == UpgradableObjectState::UpgradingNotStarted &&
                         data->ResourcesPackPurchasesCount() < 1 && requirements != nullptr &&
                         !requirements->AreAllRequiredItemsApplied() && packs != nullptr &&
                         packs->IsUpgradableResourcePackAvailable(upgradableObjectId);
    const ResourcesPackSettings* pack = nullptr;
    // applies holds only when data came from upgradables, so upgradables is not null in the
    // GetPackName call.
    if (applies && _settingsModel != nullptr && _settingsModel->HasRemote())
        if (const ResourcesPacksSettings* table = _settingsModel->Remote().ResourcesPacks())
            pack = table->Get(upgradables->GetPackName(upgradableObjectId));
    auto* store = FindModel<IStoreBuyer>(_models);
    // A false applies ends here as well, since pack then stays null. Past this point data,
    // upgradables and packs are therefore known to be set.
    if (pack == nullptr || store == nullptr) {
        _isResourcesPackViewVisible.SetValue(false);
        return;
    }
    // The pack fills what the upgrade still asks for beyond what was handed over.
    std::vector<ItemTypeAmountPair> stillRequired;
    // With 10 asked for and 4 handed over, 6 are left; with 10 or more handed over the item is
    // skipped, so the list holds no zero or negative amounts.
    for (const ItemTypeAmountPair& item : data->RequiredItems())
        if (const int left = item.Amount() - data->GetAppliedItemsCount(item.Id()); left > 0)
            stillRequired.emplace_back(item.Id(), left);
    const ItemsSettings* items =
        _settingsModel != nullptr ? _settingsModel->Local().Items<ItemsSettings>() : nullptr;
    UI::ResourcesPack contents(*pack, items, FindModel<IInventory>(_models), stillRequired);
    // A pack with no product cannot be bought and one with no items has nothing to give, so
    // neither is offered.
    if (contents.Product() == StoreProductName::None || contents.Items().empty()) {
        _isResourcesPackViewVisible.SetValue(false);
        return;
    }
    UI::ResourcesPackViewModel::Collaborators c;
    c.store = store;
    c.packs = packs;
    c.inventory = FindModel<IInventory>(_models);
    c.flights = FindModel<IItemsPanelFlights>(_models);
    // An offer may outlive this object while the store answers, so the callback checks this flag
    // before it touches the HUD: the lock fails once the flag is gone, and the value is false
    // after Dispose.
    std::weak_ptr<bool> alive = _alive;
    c.purchased = [this, alive](UpgradableObjectId id) {
        if (auto live = alive.lock(); live && *live) UpdateResourcesPackView(id, true);
    };
    // Stored before the flag rises, so whoever reacts to the rise finds the new offer.
    _resourcesPackViewModel =
        std::make_shared<UI::ResourcesPackViewModel>(upgradableObjectId, std::move(contents), std::move(c));
    // A rise for every new offer, so the view takes it even when one was shown already.
    _isResourcesPackViewVisible.SetValue(false);
    _isResourcesPackViewVisible.SetValue(true);
}

// ---- per frame and character --------------------------------------------------------------

void GameplayWindowViewModel::Update() {
    Task* task = nullptr;
    // During a scavenge the panel is built from the scavenge's own task in place of the session's.
    // The task is read at the tick, so a delayed rebuild uses the newest one.
    if (IsScavengeActive()) task = _scavengesModel->ActiveScavengeTask();
    else if (_gameplaySessionModel != nullptr) task = _gameplaySessionModel->CurrentTask();
    const float now = GameplayTime::Now();
    if (_updateTaskViewModelTime <= now) {
        RebuildTaskView(task);
        // Parks the deadline so that the rebuild happens once and not on each frame, until
        // OnCurrentTaskChanged sets a new one. This relies on Never lying beyond any clock value.
        _updateTaskViewModelTime = Never;
    }
    if (_timeToDisableDamageReceivedView <= now) {
        _isDamageReceivedViewVisible.SetValue(false);
        _timeToDisableDamageReceivedView = Never;
    }
}

void GameplayWindowViewModel::RebuildTaskView(Task* task) {
    // The old model is disposed before its successor is made, so the two are not at work together.
    if (auto* disposable = dynamic_cast<Brask::IDisposable*>(_taskViewModel.Value().get())) disposable->Dispose();
    // Expeditions' chunk goals give their own panel once the expeditions exist.
    if (IsExpeditionActive() || task == nullptr) {
        _isTaskViewVisible.SetValue(false);
        return;
    }
    // The task names its view model type at run time and the factory is looked up by it, so this
    // method knows no concrete panel. A new kind of task panel must be known to
    // TaskViewModelTypes, or it ends in the error below.
    const std::type_index type = task->ViewModelType();
    const TaskViewModelTypes::Factory* factory = TaskViewModelTypes::Find(type);
    if (factory == nullptr) {
        // The kinds that name no class yet answer void: they have no panel, and say so themselves.
        if (type != std::type_index(typeid(void)))
            Engine::Log::Error("[GameplayWindowViewModel] No task view model of type " +
                               Brask::TypeExtensions::GetFullName(type) + " for task " + task->Settings().Guid());
        _isTaskViewVisible.SetValue(false);
        return;
    }
    std::shared_ptr<ITaskViewModel> viewModel = (*factory)(*task, _models);
    // A factory may answer null, which hides the panel without logging an error.
    if (viewModel == nullptr) {
        _isTaskViewVisible.SetValue(false);
        return;
    }
    // The order matters: the model gets this call before it is published, and it is published
    // before the flag goes up, so a panel that turns visible already has its finished model.
    viewModel->ViewModelCreated();
    _taskViewModel.SetValue(std::move(viewModel));
    _isTaskViewVisible.SetValue(true);
}

void GameplayWindowViewModel::OnHealthChanged(float healthDelta) {
    // Healing and zero changes are not hits and leave the flag alone.
    if (healthDelta >= 0.0f) return;
    // One rise and fall per hit, whatever the flag held.
    _isDamageReceivedViewVisible.SetValue(false);
    _isDamageReceivedViewVisible.SetValue(true);
    _isDamageReceivedViewVisible.SetValue(false);
}

// ---- handlers -----------------------------------------------------------------------------

void GameplayWindowViewModel::HandleInput(glm::vec2 input) {
    // The direction is dropped when there is no input model, which is also the case after Dispose.
    if (_inputModel != nullptr) _inputModel->ProcessInputDirection(input);
}

void GameplayWindowViewModel::HandleJoystickPointerDown() {
    if (_inputModel != nullptr) _inputModel->SetJoystickEngaged(true);
}

void GameplayWindowViewModel::HandleJoystickPointerUp() {
    if (_inputModel != nullptr) _inputModel->SetJoystickEngaged(false);
}

void GameplayWindowViewModel::HandlePauseButtonClick() {
    // A tap made while the window is blocked is dropped, not kept for later.
    if (Game::PauseWindowBlocked()) return;
    auto* facade = _models.Get<UIFacadeModel>(true);
    if (facade == nullptr) return;
    // A settings window already shown or queued is the one the player gets.
    if (facade->IsOnStackOrQueued(UIFacadeScreen::Settings)) return;
    facade->Show(UIFacadeScreen::Settings, UIFacadeRequest{"OnTop", {}});
}

void GameplayWindowViewModel::HandleNoAdsButtonClick(glm::vec3 buttonPositon) {
    // With the switch on, a tap asks for the offer's own popup and buys nothing directly. The
    // return stands outside the inner test, so a missing offers model does not fall through to the
    // purchase.
    if (Brask::RemoteGameConfig::IsSwitchOn(Remote().additionalNoAdsPopupWhenTryToBuy)) {
        if (auto* offers = FindModel<ISpecialOffers>(_models)) offers->TryShowSpecialOfferUI(SpecialOffer::NoAds);
        return;
    }
    auto* store = FindModel<IStoreProductBuyer>(_models);
    if (store == nullptr) return;
    // The callback gets its own pointer to the models holder, so the reward is granted without
    // going through this object, which may be gone when the store answers. The holder itself has
    // to live until then.
    IModelsHolder* models = &_models;
    std::weak_ptr<bool> alive = _alive;
    store->BuyProduct(StoreProductName::NoAds, [models, alive, buttonPositon, this](bool success) {
        // A failed purchase changes nothing: no reward, no flying icons, and the button's flag is
        // left as it is.
        if (!success) return;
        // Read when the store answers, so the config in force at that moment sets the amount. The
        // inventory and the flying icons get the same number.
        const int amount = Remote().noAdsTicketsReward;
        if (auto* inventory = FindModel<IInventory>(*models)) inventory->Add(ItemId::Gems, amount, NoAdsSource);
        if (auto* flying = models->Get<FlyingResourcesFacadeModel>(true))
            flying->StartFlightToItemsPanel(ItemId::Gems, amount, buttonPositon, NoAdsMaxFlyingIcons);
        // The button hides once the purchase is recorded, if the HUD is still there.
        if (auto live = alive.lock(); live && *live) UpdateNoAdsButton();
    });
}

void GameplayWindowViewModel::HandleShopButtonClick() {
    // The category travels inside a std::any, so a reader has to ask for exactly ShopCategory.
    // None is a value of that type here, not an empty any.
    if (auto* facade = _models.Get<UIFacadeModel>(true))
        facade->ShowShopWindow(UIFacadeRequest{"OnTop", std::any(ShopCategory::None)});
}

void GameplayWindowViewModel::HandleBoostersButtonClick() {
    // The empty braces send no payload, unlike the shop request; without a facade the tap does
    // nothing.
    if (auto* facade = _models.Get<UIFacadeModel>(true)) facade->Show(UIFacadeScreen::Boosters, UIFacadeRequest{"OnTop", {}});
}

void GameplayWindowViewModel::HandleResourcesPacksButtonClick() {
    if (auto* facade = _models.Get<UIFacadeModel>(true))
        facade->Show(UIFacadeScreen::ResourcesPacks, UIFacadeRequest{"OnTop", {}});
}

void GameplayWindowViewModel::HandleToolButtonClick(WorkshopId workshopId) {
    // The workshop's id serves as the registry key, so its numeric value must match the id the
    // scene object is registered under.
    auto* workshop = SceneObjectsRegistry::Get<IWorkshop>(static_cast<int>(workshopId), true);
    // The interface alone does not give a game object, hence the cast to a component. It gives
    // null for a missing workshop too, so the test below covers both cases.
    auto* component = dynamic_cast<Engine::Component*>(workshop);
    auto* camera = _models.Get<Gameplay::GameplayCameraModel>(true);
    if (component == nullptr || camera == nullptr) return;
    camera->FocusObject({WorkshopCameraTarget::On(*component->GetGameObject())}, false, false);
}

}  // namespace Tundralis::UI
