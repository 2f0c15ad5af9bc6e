/*
 * Connects the gameplay HUD's authored objects to one view model and sends the player's input back
 * to it. ReadFields fills the references, and Init binds visibility flags and hands the child
 * views their own view models. OnEnable and OnDisable bracket the button and joystick
 * subscriptions, while Update passes on the joystick's direction. The window also answers where
 * flying items should land, choosing between the resource bar, the shovel view and the inventory
 * button. Elements are looked up when needed, so the window can run with some of them absent.
 */
#include "hud/gameplay/GameplayWindow.h"

#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/buttons/ExpeditionButtonView.h"
#include "hud/buttons/HintedButtonView.h"
#include "hud/flying/DynamicResourcesFlightDestinationComponent.h"
#include "hud/gameplay/GameplayWindowBaseButtonView.h"
#include "hud/gameplay/IGameplayWindowBaseButtonViewModel.h"
#include "hud/gameplay/ILeaveToBaseButtonViewModel.h"
#include "hud/gameplay/IScavengeViewModel.h"
#include "hud/gameplay/LeaveToBaseButtonView.h"
#include "hud/gameplay/ScavengeView.h"

#include "hud/IDogScavengeButtonViewModel.h"
#include "hud/gameplay/IBattlePassView.h"
#include "hud/gameplay/IBattlePassesCompactView.h"
#include "hud/gameplay/IDailyMissionsView.h"
#include "hud/gameplay/IDogScavengeButtonView.h"

#include <utility>

#include "crafting/idleloot/IdleLootButtonView.h"
#include "crafting/views/CraftingItemsView.h"
#include "crafting/views/CraftingItemsViewModel.h"
#include "crafting/views/IJoystickInputListener.h"
#include "crafting/views/IResourcesFlightDestination.h"
#include "crafting/views/ToolView.h"
#include "crafting/views/ToolViewModel.h"
#include "framework/reactive/ReactivePropertyHandlersPool.h"
#include "hud/bar/ResourcesPanelView.h"
#include "hud/gameplay/IGameplayWindowViewModel.h"
#include "hud/gameplay/TaskView.h"
#include "hud/IDamageReceivedView.h"
#include "hud/indicators/OffScreenTargetIndicatorsView.h"
#include "hud/indicators/OffScreenTargetIndicatorsViewModel.h"
#include "hud/input/FloatingJoystick.h"
#include "hud/inventory/InventoryButtonView.h"
#include "hud/offers/IResourcesPackViewModel.h"
#include "hud/offers/IToolDamageOfferViewModel.h"
#include "hud/offers/ResourcesPackView.h"
#include "hud/offers/ToolDamageOfferView.h"
#include "hud/strips/NotificationView.h"
#include "hud/strips/NotificationViewModel.h"
#include "hud/temperature/TemperatureFreezingView.h"
#include "hud/temperature/TemperatureView.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

namespace {

template <typename I>
I* ComponentOn(const Engine::Ref<Engine::GameObject>& view) {
    Engine::GameObject* object = view.Get();
    return object != nullptr ? object->GetComponent<I>() : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& view, bool active) {
    if (Engine::GameObject* object = view.Get()) object->SetActive(active);
}

}  // namespace

// The strings are the keys of the authored data, so renaming a member must leave its string alone
// or the reference is no longer found.
void GameplayWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.References("hideableWindowElements", hideableWindowElements);
    fields.Reference("_joystick", _joystick);
    fields.Reference("_resourcesPanel", _resourcesPanel);
    // The two prewarm amounts fall back to 0 when nothing is authored; PrewarmStep passes them on
    // to the bar and the task view.
    _resourcesPanelViewsToPrewarm = fields.Int("_resourcesPanelViewsToPrewarm", 0);
    _taskRequirementRowsToPrewarm = fields.Int("_taskRequirementRowsToPrewarm", 0);
    fields.Reference("_flyingResourcesLowLayerHolder", _flyingResourcesLowLayerHolder);
    fields.Reference("_flyingResourcesHighLayerHolder", _flyingResourcesHighLayerHolder);
    fields.Reference("_notificationView", _notificationView);
    fields.Reference("_taskView", _taskView);
    fields.Reference("_debugButton", _debugButton);
    fields.Reference("_inputTutorial", _inputTutorial);
    fields.Reference("_currentCraftingItemsView", _currentCraftingItemsView);
    fields.Reference("_gatheringToolView", _gatheringToolView);
    fields.Reference("_shovelView", _shovelView);
    fields.Reference("_pauseButton", _pauseButton);
    fields.Reference("_noAdsButton", _noAdsButton);
    fields.Reference("_shopButton", _shopButton);
    fields.Reference("_boostersButton", _boostersButton);
    fields.Reference("_resourcesPacksButton", _resourcesPacksButton);
    fields.Reference("_gatheringToolButton", _gatheringToolButton);
    fields.Reference("_shovelButton", _shovelButton);
    fields.Reference("_idleLootButtonView", _idleLootButtonView);
    fields.Reference("_craftButtonView", _craftButtonView);
    fields.Reference("_npcCraftButtonView", _npcCraftButtonView);
    fields.Reference("_scavengeButtonView", _scavengeButtonView);
    fields.Reference("_expeditionButtonView", _expeditionButtonView);
    fields.Reference("_leaveExpeditionButtonView", _leaveExpeditionButtonView);
    fields.Reference("_companionGoToScavengeButtonView", _companionGoToScavengeButtonView);
    fields.Reference("_inventoryButtonView", _inventoryButtonView);
    fields.Reference("_temperatureView", _temperatureView);
    fields.Reference("_temperatureFreezingView", _temperatureFreezingView);
    fields.Reference("_shopExclamationRect", _shopExclamationRect);
    fields.Reference("_damageReceivedView", _damageReceivedView);
    fields.Reference("_resourcesPackView", _resourcesPackView);
    fields.Reference("_toolDamageOfferView", _toolDamageOfferView);
    fields.Reference("_offScreenTargetIndicatorsView", _offScreenTargetIndicatorsView);
    fields.Reference("_dailyMissionsView", _dailyMissionsView);
    fields.Reference("_dynamicInventoryFlightDestination", _dynamicInventoryFlightDestination);
    fields.Reference("_battlePassView", _battlePassView);
    fields.Reference("_scavengePassView", _scavengePassView);
    fields.Reference("_battlePassesCompactView", _battlePassesCompactView);
    fields.Reference("_scavengeView", _scavengeView);
    fields.Reference("_specialEquipmentsButtonView", _specialEquipmentsButtonView);
    fields.Reference("_dogShopReviewButtonView", _dogShopReviewButtonView);
    fields.Reference("_sniperMinigameReviewButtonView", _sniperMinigameReviewButtonView);
    fields.Reference("_defenseObjectView", _defenseObjectView);
    fields.Reference("_loadingChunkText", _loadingChunkText);
}

// The resource bar goes first: as long as it returns true the step ends there, and task rows get
// their turn in a later call. A true result therefore means that this call had work to do. Missing
// views count as done, so a window without them does not hold up the caller.
bool GameplayWindow::PrewarmStep() {
    Brask::Reactive::ReactivePropertyHandlersPool::Reserve(BindingsToPrewarm);
    if (auto* bar = ComponentOn<ResourcesPanelView>(_resourcesPanel))
        if (bar->PrewarmItemView(_resourcesPanelViewsToPrewarm)) return true;
    auto* task = ComponentOn<TaskView>(_taskView);
    return task != nullptr && task->PrewarmRequirementRow(_taskRequirementRowsToPrewarm);
}

void GameplayWindow::Awake() {
    // The debug button starts hidden, whatever its authored state.
    if (Brask::UICore::UIButton* debug = _debugButton.Get()) debug->GetGameObject()->SetActive(false);
}

// The handler captures its own copy of the reference and resolves it at each change, so an element
// destroyed in the meantime is skipped. Subscribe also runs the handler at once, which sets the
// first visibility without a separate call.
void GameplayWindow::BindActive(Brask::Reactive::IReactiveProperty<bool>& flag,
                                const Engine::Ref<Engine::GameObject>& view) {
    Subscribe(&flag, this, [view](const bool& visible) { SetActive(view, visible); });
}

// The same for a reference to a button component: the object it sits on is switched, not the
// component.
void GameplayWindow::BindActive(Brask::Reactive::IReactiveProperty<bool>& flag,
                                const Engine::Ref<Brask::UICore::UIButton>& button) {
    Subscribe(&flag, this, [button](const bool& visible) {
        if (Brask::UICore::UIButton* live = button.Get()) live->GetGameObject()->SetActive(visible);
    });
}

void GameplayWindow::Init(std::shared_ptr<IGameplayWindowViewModel> viewModel) {
    // Binding the same view model again does nothing, so handlers are not subscribed twice.
    if (viewModel == _viewModel) return;
    // The parameter is moved from here, so the code below reads the member that the registration
    // fills. It also has to come before the subscriptions, because some handlers read _viewModel
    // as soon as they are subscribed.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    IGameplayWindowViewModel* vm = _viewModel.get();
    // A null view model ends the binding here. The window stays usable: Update and the click
    // handlers test _viewModel before they call it.
    if (vm == nullptr) return;

    // Visibility and content are bound apart: this flag switches the task object, while the
    // handler below gives its view a new task.
    BindActive(vm->IsTaskViewVisible(), _taskView);
    // Only on changes: the HUD view model builds each task's view model later.
    SubscribeWithoutImmediateCall(&vm->TaskViewModel(), this, [this](const std::shared_ptr<ITaskViewModel>& task) {
        if (auto* view = ComponentOn<TaskView>(_taskView)) view->Init(task, *this);
    });
    BindActive(vm->ShowInputTutorial(), _inputTutorial);
    BindActive(vm->IsNoAdsPurchaseAvailable(), _noAdsButton);
    BindActive(vm->IsShopAvailable(), _shopButton);
    BindActive(vm->IsBoostersButtonAvailable(), _boostersButton);
    BindActive(vm->IsShopExclamationMarkAvailable(), _shopExclamationRect);
    BindActive(vm->IsToolDamageOfferVisible(), _toolDamageOfferView);
    BindActive(vm->IsResourcesPacksButtonVisible(), _resourcesPacksButton);
    BindActive(vm->AreDailyMissionsVisible(), _dailyMissionsView);
    BindActive(vm->IsLoadingChunkTextVisible(), _loadingChunkText);
    BindPasses(*vm);
    // Works as a trigger, not as a visibility: a change to true plays the effect, and a change to
    // false leaves the view alone. To play it again the flag has to go back to false first, if the
    // property reports changes only.
    Subscribe(&vm->IsDamageReceivedViewVisible(), this, [this](const bool& visible) {
        if (!visible) return;
        if (auto* flash = ComponentOn<IDamageReceivedView>(_damageReceivedView)) flash->Show();
    });
    // The pack's view model is fetched when the view is shown rather than once in Init, so the
    // view gets the one that is current at that moment. The object is switched on before its view
    // is bound.
    Subscribe(&vm->IsResourcesPackViewVisible(), this, [this](const bool& visible) {
        SetActive(_resourcesPackView, visible);
        if (!visible || _viewModel == nullptr) return;
        // The HUD's view model owns the offer and disposes it.
        if (auto* view = ComponentOn<ResourcesPackView>(_resourcesPackView))
            view->Init(_viewModel->ResourcesPackViewModel(), nullptr);
    });
    BindActive(vm->IsExpeditionButtonVisible(), _expeditionButtonView);
    BindActive(vm->IsScavengeButtonVisible(), _scavengeButtonView);
    BindActive(vm->IsCrafterButtonVisible(), _craftButtonView);
    BindActive(vm->IsNpcCrafterButtonVisible(), _npcCraftButtonView);
    BindActive(vm->IsLeaveExpeditionButtonVisible(), _leaveExpeditionButtonView);
    // Both drive the dog scavenge button; the second decides.
    BindActive(vm->IsScavengeExpeditionButtonVisible(), _companionGoToScavengeButtonView);
    BindActive(vm->IsDogScavengeButtonVisible(), _companionGoToScavengeButtonView);
    // The feature buttons hint over this window.
    // The HUD's view model owns them: it disposes them, and the window holds it.
    if (auto* view = ComponentOn<HintedButtonView>(_craftButtonView)) view->Init(vm->CraftButtonViewModel().get(), this);
    if (auto* view = ComponentOn<HintedButtonView>(_npcCraftButtonView))
        view->Init(vm->NpcCraftButtonViewModel().get(), this);
    // The expedition object may carry either view. The specific one is tried first and takes the
    // shared view model with this window as observer; the plain hinted button is the fallback and
    // gets a raw pointer.
    if (auto* view = ComponentOn<ExpeditionButtonView>(_expeditionButtonView))
        view->Init(vm->ExpeditionButtonViewModel(), this, *this);
    else if (auto* plain = ComponentOn<HintedButtonView>(_expeditionButtonView))
        plain->Init(vm->ExpeditionButtonViewModel().get(), this);
    if (auto* view = ComponentOn<HintedButtonView>(_scavengeButtonView))
        view->Init(vm->ScavengeButtonViewModel().get(), this);
    // Both halves are optional: without a dog view model or without the view on the object, the
    // button keeps its visibility bindings but is not bound here.
    if (IDogScavengeButtonViewModel* dog = vm->DogScavengeButtonViewModel())
        if (auto* view = ComponentOn<IDogScavengeButtonView>(_companionGoToScavengeButtonView)) view->Init(*dog, *this, this);
    BindActive(vm->IsIdleLootButtonVisible(), _idleLootButtonView);
    BindActive(vm->IsDefenseObjectViewVisible(), _defenseObjectView);

    // These two are read once. Unlike the flags bound above, a later change does not reach the
    // objects through this window until Init runs with another view model.
    SetActive(_resourcesPanel, vm->IsResourcePanelVisible());
    SetActive(_scavengeView, vm->IsScavengeViewVisible());
    // From here on a missing child view model skips its view, which then stays as authored. The
    // views get this window as their observer, so their subscriptions are registered with it.
    if (auto leave = vm->LeaveExpeditionButtonViewModel())
        if (auto* view = ComponentOn<LeaveToBaseButtonView>(_leaveExpeditionButtonView)) view->Init(leave, *this, this);
    if (auto scavenge = vm->ScavengeViewModel())
        if (auto* view = ComponentOn<ScavengeView>(_scavengeView)) view->Init(scavenge, *this, this);
    if (DynamicResourcesFlightDestinationComponent* sliding = _dynamicInventoryFlightDestination.Get()) sliding->Init();
    // Bought items fly to the inventory button.
    auto* flights = ComponentOn<IResourcesFlightDestination>(_inventoryButtonView);
    // Each pair joins a view model with a pointer to the member that refers to its view. The
    // braced list needs pairs of one type, so a button with a different view model type has to be
    // bound on its own. The flight destination may be null when the inventory button is absent.
    for (auto [button, view] : {std::pair{vm->SpecialEquipmentsButtonViewModel(), &_specialEquipmentsButtonView},
                                std::pair{vm->DogShopReviewButtonViewModel(), &_dogShopReviewButtonView},
                                std::pair{vm->SniperMinigameReviewButtonViewModel(), &_sniperMinigameReviewButtonView}})
        if (button != nullptr)
            if (auto* buttonView = ComponentOn<GameplayWindowBaseButtonView>(*view)) buttonView->Init(button, flights, *this);
    // The notification object is shown only if there is something to bind to it; it is switched
    // before the view is initialised below.
    SetActive(_notificationView, vm->NotificationViewModel() != nullptr);
    if (auto bar = vm->ResourcesPanelViewModel())
        if (auto* view = ComponentOn<ResourcesPanelView>(_resourcesPanel)) view->Init(bar, *this);
    if (auto notification = vm->NotificationViewModel())
        if (auto* view = ComponentOn<NotificationView>(_notificationView)) view->Init(notification, *this);
    if (auto strip = vm->CraftingItemsViewModel())
        if (auto* view = ComponentOn<CraftingItemsView>(_currentCraftingItemsView)) view->Init(strip, *this);
    if (auto tool = vm->GatheringToolViewModel())
        if (auto* view = ComponentOn<ToolView>(_gatheringToolView)) view->Init(tool, *this);
    if (auto shovel = vm->ShovelViewModel())
        if (auto* view = ComponentOn<ToolView>(_shovelView)) view->Init(shovel, *this);
    // This view may sit on a child of the referenced object, so ComponentOn would miss it. The
    // flag bound above switches the holder, and the view goes with it.
    if (auto button = vm->IdleLootButtonViewModel())
        if (Engine::GameObject* holder = _idleLootButtonView.Get())
            if (auto* view = holder->GetComponentInChildren<IdleLootButtonView>(true)) view->Init(button, *this);
    if (auto inventory = vm->InventoryButtonViewModel())
        if (auto* view = ComponentOn<InventoryButtonView>(_inventoryButtonView)) view->Init(inventory, *this);
    // One view model feeds two views: the gauge, which subscribes through this window, and the
    // freezing effect, which is given the view model alone.
    if (auto temperature = vm->TemperatureViewModel()) {
        if (auto* view = ComponentOn<TemperatureView>(_temperatureView)) view->Init(temperature, *this);
        if (auto* frost = ComponentOn<TemperatureFreezingView>(_temperatureFreezingView)) frost->Init(temperature);
    }
    if (auto offer = vm->ToolDamageOfferViewModel())
        if (auto* view = ComponentOn<ToolDamageOfferView>(_toolDamageOfferView)) view->Init(offer, *this);
    // OffScreenTargetIndicators looks at this same view model first and turns to the view only
    // when there is none.
    if (auto indicators = vm->OffScreenTargetIndicatorsViewModel())
        if (auto* view = ComponentOn<OffScreenTargetIndicatorsView>(_offScreenTargetIndicatorsView))
            view->Init(indicators, *this);
}

// Must run after Init has registered the view model, because the handlers read _viewModel and the
// first call can come during Subscribe. A pass that shows again is initialised again, with
// whatever view model the HUD holds by then.
void GameplayWindow::BindPasses(IGameplayWindowViewModel& vm) {
    // Each button is bound when it first shows: a hidden pass's view model stays with the HUD.
    Subscribe(&vm.IsBattlePassVisible(), this, [this](const bool& visible) {
        SetActive(_battlePassView, visible);
        if (!visible) return;
        if (auto* view = ComponentOn<IBattlePassView>(_battlePassView)) view->Init(_viewModel->BattlePassViewModel(), *this);
    });
    Subscribe(&vm.IsScavengePassVisible(), this, [this](const bool& visible) {
        SetActive(_scavengePassView, visible);
        if (!visible) return;
        if (auto* view = ComponentOn<IBattlePassView>(_scavengePassView)) view->Init(_viewModel->ScavengePassViewModel(), *this);
    });
    // The compact button stands for both passes, so it takes their two view models besides its
    // own.
    Subscribe(&vm.IsBattlePassesCompactButtonVisible(), this, [this](const bool& visible) {
        SetActive(_battlePassesCompactView, visible);
        if (!visible) return;
        if (auto* view = ComponentOn<IBattlePassesCompactView>(_battlePassesCompactView))
            view->Init(_viewModel->BattlePassesCompactViewModel(), _viewModel->BattlePassViewModel(),
                       _viewModel->ScavengePassViewModel(), *this);
    });
    // Unlike the passes, the missions view is bound straight away, even while hidden; its
    // visibility flag is bound in Init.
    if (auto missions = vm.DailyMissionsViewModel())
        if (auto* view = ComponentOn<IDailyMissionsView>(_dailyMissionsView)) view->Init(missions, *this);
}

// Input is listened to only between enable and disable, so a disabled window does not react to its
// buttons or joystick. This does not depend on Init: a click before a view model is set is ignored
// by its handler.
void GameplayWindow::OnEnable() {
    // Drops what an earlier enable may have left, so one click does not reach a handler twice.
    _buttonClicks.clear();
    // Pairs a button with a member function of this window and stores the subscription, which
    // lasts as long as its entry in _buttonClicks. A new button needs one more line below and
    // nothing in OnDisable.
    const auto listen = [this](const Engine::Ref<Brask::UICore::UIButton>& button, void (GameplayWindow::*handler)()) {
        _buttonClicks.emplace_back(button.Get(), Brask::UICore::UIButtonEvent::Action(this, handler));
    };
    listen(_debugButton, &GameplayWindow::OnDebugButtonClick);
    listen(_pauseButton, &GameplayWindow::OnPauseButtonClick);
    listen(_noAdsButton, &GameplayWindow::OnNoAdsClick);
    listen(_shopButton, &GameplayWindow::OnShopButtonClick);
    listen(_boostersButton, &GameplayWindow::OnBoostersButtonClick);
    listen(_resourcesPacksButton, &GameplayWindow::OnResourcesPacksButtonClick);
    listen(_gatheringToolButton, &GameplayWindow::OnGatheringToolButtonClick);
    listen(_shovelButton, &GameplayWindow::OnShovelButtonClick);
    if (FloatingJoystick* joystick = _joystick.Get()) {
        _joystickDown = Engine::Subscription(joystick->PointerDown, [this] { OnJoystickPointerDown(); });
        _joystickUp = Engine::Subscription(joystick->PointerUp, [this] { OnJoystickPointerUp(); });
        // A reset ends the press too: the engaged flag must not outlive it.
        _joystickCancelled = Engine::Subscription(joystick->PressCancelled, [this] { OnJoystickPointerUp(); });
    }
}

// Clearing the list and assigning empty subscriptions ends the old ones. The handlers capture this
// window, so the subscriptions must not outlast it.
void GameplayWindow::OnDisable() {
    _buttonClicks.clear();
    _joystickDown = Engine::Subscription();
    _joystickUp = Engine::Subscription();
    _joystickCancelled = Engine::Subscription();
}

// The direction is sent on every update, not just when it changes, so a stick back in the middle
// is reported too and movement can end.
void GameplayWindow::Update() {
    FloatingJoystick* joystick = _joystick.Get();
    if (_viewModel != nullptr && joystick != nullptr) _viewModel->HandleInput(joystick->Direction());
}

void GameplayWindow::OnHidingStarted() {
    Window::OnHidingStarted();
    // The character stops even while the finger is still down.
    if (FloatingJoystick* joystick = _joystick.Get()) {
        // Reset has to come before the direction is read, so that the released stick is what gets
        // sent. Sending it here does not rely on another Update while the window hides.
        joystick->Reset();
        if (_viewModel != nullptr) _viewModel->HandleInput(joystick->Direction());
    }
}

// The result is a borrowed pointer, or null when neither source has one. It is owned by the view
// model or the view, so callers must not keep it past them.
IOffScreenTargetIndicatorsViewModel* GameplayWindow::OffScreenTargetIndicators() {
    if (_viewModel != nullptr)
        if (IOffScreenTargetIndicatorsViewModel* indicators = _viewModel->OffScreenTargetIndicatorsViewModel().get())
            return indicators;
    // A layer bound by hand, without the window's view model.
    OffScreenTargetIndicatorsView* view = ComponentOn<OffScreenTargetIndicatorsView>(_offScreenTargetIndicatorsView);
    return view != nullptr ? view->ViewModel() : nullptr;
}

// Null when the bar is missing or has no such component; GetResourcesFlightDestination tests for
// that before using it.
IResourcesFlightDestination* GameplayWindow::ResourcesFlightDestination() const {
    return ComponentOn<IResourcesFlightDestination>(_resourcesPanel);
}

IDynamicResourcesFlightDestination* GameplayWindow::DynamicResourceFlightDestination() const {
    return _dynamicInventoryFlightDestination.Get();
}

// Picks the first place that can take the item. The bar wins if it has a spot for this id; Shovel1
// without one goes to the shovel view; other items, and the shovel when that view is missing, go
// to the inventory button. With no inventory button either, the result is null.
IResourcesFlightDestination* GameplayWindow::GetResourcesFlightDestination(ItemId itemId) {
    if (IResourcesFlightDestination* bar = ResourcesFlightDestination(); bar && bar->GetDestination(itemId) != nullptr)
        return bar;
    if (itemId == ItemId::Shovel1)
        if (auto* shovel = ComponentOn<IResourcesFlightDestination>(_shovelView)) return shovel;
    return ComponentOn<IResourcesFlightDestination>(_inventoryButtonView);
}

// Blocking means the groups stop catching raycasts, hence the negation. Calls are not counted:
// after two blocks a single unblock gives input back.
void GameplayWindow::BlockInputOnGameplayWindowElements(bool block) {
    for (const Engine::Ref<Engine::CanvasGroup>& element : hideableWindowElements) {
        Engine::CanvasGroup* group = element.Get();
        if (group == nullptr) {
            // A missing element is logged and skipped, so the remaining ones still get the new
            // state.
            Engine::Log::Error(MissingHideableElement);
            continue;
        }
        group->SetBlocksRaycasts(!block);
    }
}

void GameplayWindow::OnNoAdsClick() {
    if (_viewModel == nullptr) return;
    const Brask::UICore::UIButton* button = _noAdsButton.Get();
    // The button's world position goes along with the click; without the button it falls back to
    // the origin.
    _viewModel->HandleNoAdsButtonClick(button != nullptr ? button->GetTransform()->GetPosition() : glm::vec3(0.0f));
}

void GameplayWindow::OnDebugButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleDebugButtonClick();
}

void GameplayWindow::OnPauseButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandlePauseButtonClick();
}

void GameplayWindow::OnBoostersButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleBoostersButtonClick();
}

void GameplayWindow::OnShopButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleShopButtonClick();
}

void GameplayWindow::OnResourcesPacksButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleResourcesPacksButtonClick();
}

void GameplayWindow::OnGatheringToolButtonClick() {
    // Both tool buttons share one view model call and differ only in the workshop id, the axe's
    // here and the shovel's below.
    if (_viewModel != nullptr) _viewModel->HandleToolButtonClick(WorkshopId::Workbench_Axe);
}

void GameplayWindow::OnShovelButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleToolButtonClick(WorkshopId::Workbench_Shovel);
}

// The two views are told about the press even when no view model is set. They hear only of the
// press, not of the release.
void GameplayWindow::OnJoystickPointerDown() {
    if (_viewModel != nullptr) _viewModel->HandleJoystickPointerDown();
    TellJoystickInput(_currentCraftingItemsView);
    TellJoystickInput(_resourcesPanel);
}

// Also reached when a press is cancelled, so it can run without the finger having been lifted.
void GameplayWindow::OnJoystickPointerUp() {
    if (_viewModel != nullptr) _viewModel->HandleJoystickPointerUp();
}

// Listening is optional: an object without the listener interface is passed over.
void GameplayWindow::TellJoystickInput(const Engine::Ref<Engine::GameObject>& view) const {
    if (auto* listener = ComponentOn<IJoystickInputListener>(view)) listener->OnJoystickInput();
}

}  // namespace Tundralis::UI
