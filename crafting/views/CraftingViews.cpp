/*
 * Connects the HUD's crafting widgets to their view models, for a strip cell, the strip itself and
 * a tool. Widget references come in through ReadFields or SetViews; Init then registers the view
 * model with an observer and subscribes handlers that push its values into the widgets. Clicks go
 * the other way: OnEnable hooks the buttons, OnDisable unhooks them, and the click handlers just
 * forward to the view model. The strip hands its own observer on to its cells when Redraw
 * initialises them.
 */
#include <string>
#include <utility>

#include "crafting/views/CraftingItemView.h"
#include "crafting/views/CraftingItemViewModel.h"
#include "crafting/views/CraftingItemsView.h"
#include "crafting/views/CraftingItemsViewModel.h"
#include "crafting/views/ToolView.h"
#include "crafting/views/ToolViewModel.h"
#include "crafting/views/ViewBindings.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis {

using namespace ViewBindings;

// ---- a cell of the strip ----

void CraftingItemView::ReadFields(Engine::FieldReader& fields) {
    // The strings are the keys the references are read by, so they have to stay in step with the
    // component's stored field names.
    fields.Reference("_skipButton", _skipButton);
    fields.Reference("_showWorkshopButton", _showWorkshopButton);
    fields.Reference("_craftingState", _craftingState);
    fields.Reference("_craftingCompleteState", _craftingCompleteState);
    fields.Reference("_craftingItemIcon", _craftingItemIcon);
    fields.Reference("_craftingItemsCountLabel", _craftingItemsCountLabel);
    fields.Reference("_timeLeftLabel", _timeLeftLabel);
    fields.Reference("_timeLeftProgressImage", _timeLeftProgressImage);
    fields.Reference("_workShopImage", _workShopImage);
    fields.Reference("_skipTimeDescription", _skipTimeDescription);
}

// Sets the references from code instead of stored fields. An entry left null clears its reference,
// while `_workShopImage` keeps what it had. Call it before the component is enabled, as OnEnable
// hooks the buttons held at that moment.
void CraftingItemView::SetViews(const Views& views) {
    _skipButton = views.skipButton;
    _showWorkshopButton = views.showWorkshopButton;
    _craftingState = views.craftingState;
    _craftingCompleteState = views.craftingCompleteState;
    _craftingItemIcon = views.craftingItemIcon;
    _craftingItemsCountLabel = views.craftingItemsCountLabel;
    _timeLeftLabel = views.timeLeftLabel;
    _timeLeftProgressImage = views.timeLeftProgressImage;
    _skipTimeDescription = views.skipTimeDescription;
}

void CraftingItemView::Init(std::shared_ptr<ICraftingItemViewModel> viewModel,
                            Brask::Reactive::IReactivePropertyObserver& observer) {
    // The argument is moved from here, so everything below goes through `_viewModel`. Redraw calls
    // Init again on cells it reuses, each time with the view model now at that position.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ICraftingItemViewModel& vm = *_viewModel;
    // The handlers capture the view and resolve the widget reference at each change, so they use
    // the widget set at that time, not the one held during Init.
    observer.Subscribe(&vm.IsCraftingStateVisible(), this,
                       [this](const bool& visible) { SetActive(_craftingState.Get(), visible); });
    observer.Subscribe(&vm.IsCraftingCompleteStateVisible(), this,
                       [this](const bool& visible) { SetActive(_craftingCompleteState.Get(), visible); });
    observer.Subscribe(&vm.ItemIcon(), this, [this](const std::string& icon) { SetSprite(_craftingItemIcon.Get(), icon); });
    observer.Subscribe(&vm.ItemsCountText(), this,
                       [this](const std::string& text) { SetText(_craftingItemsCountLabel.Get(), text); });
    observer.Subscribe(&vm.TimeLeft(), this, [this](const std::string& text) { SetText(_timeLeftLabel.Get(), text); });
    observer.Subscribe(&vm.UpgradeProgress(), this,
                       [this](const float& progress) { SetFill(_timeLeftProgressImage.Get(), progress); });
    // One flag drives both the button and its description, so they appear and vanish together.
    observer.Subscribe(&vm.IsSkipTimeVisible(), this, [this](const bool& visible) {
        SetActive(_skipButton.Get(), visible);
        SetActive(_skipTimeDescription.Get(), visible);
    });
}

void CraftingItemView::HandleSkipButtonClick() {
    // Null until Init has bound a view model; a click before that does nothing.
    if (_viewModel != nullptr) _viewModel->HandleSkipTimeClick();
}

void CraftingItemView::HandleShowWorkshopButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleShowWorkshopButtonClick();
}

// The button and handler given here must match those in OnDisable, or the hook would outlast the
// enabled time.
void CraftingItemView::OnEnable() {
    Listen(_skipButton, this, &CraftingItemView::HandleSkipButtonClick, true);
    Listen(_showWorkshopButton, this, &CraftingItemView::HandleShowWorkshopButtonClick, true);
}

void CraftingItemView::OnDisable() {
    Listen(_skipButton, this, &CraftingItemView::HandleSkipButtonClick, false);
    Listen(_showWorkshopButton, this, &CraftingItemView::HandleShowWorkshopButtonClick, false);
}

// ---- the strip ----

void CraftingItemsView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_root", _root);
    fields.Reference("_contentRoot", _contentRoot);
    fields.Reference("_showAllButton", _showAllButton);
    fields.Reference("_notificationBubble", _notificationBubble);
    fields.Reference("_itemsHolder", _itemsHolder);
    fields.Reference("_cogsIcon", _cogsIcon);
    // The template is held as a plain pointer, unlike the scene references above, so this view
    // doesn't own it.
    _itemPrototype = fields.TemplateRef("_itemPrototype");
}

// Replaces all seven references, the cell template included; an entry left null clears the old
// one. The show-all button has to be set before OnEnable hooks it.
void CraftingItemsView::SetViews(const Views& views) {
    _root = views.root;
    _contentRoot = views.contentRoot;
    _showAllButton = views.showAllButton;
    _notificationBubble = views.notificationBubble;
    _itemsHolder = views.itemsHolder;
    _cogsIcon = views.cogsIcon;
    _itemPrototype = views.itemPrototype;
}

void CraftingItemsView::Init(std::shared_ptr<ICraftingItemsViewModel> viewModel,
                             Brask::Reactive::IReactivePropertyObserver& observer) {
    // Stored before the subscriptions, because the list's handler leads to Redraw, which gives up
    // without an observer. It is a raw pointer, so the observer must live as long as lists can
    // still arrive.
    _observer = &observer;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ICraftingItemsViewModel& vm = *_viewModel;
    // Hides the strip as a whole when no craft counts; the content flag below only opens and
    // closes the list inside it.
    observer.Subscribe(&vm.IsVisible(), this, [this](const bool& visible) { SetActive(_root.Get(), visible); });
    observer.Subscribe(&vm.IsCogsIconVisible(), this, [this](const bool& visible) { SetActive(_cogsIcon.Get(), visible); });
    observer.Subscribe(&vm.IsContentVisible(), this,
                       [this](const bool& visible) { SetActive(_contentRoot.Get(), visible); });
    observer.Subscribe(&vm.IsBubbleVisible(), this,
                       [this](const bool& visible) { SetActive(_notificationBubble.Get(), visible); });
    // The passed list is ignored, since Redraw reads the current one from the view model.
    observer.Subscribe(&vm.ItemsViewModels(), this, [this](const CraftingItemViewModels&) { Redraw(); });
}

// Matches the cell views to the view model's list by position. With three cells made, a list of
// five needs two more and a list of two needs none.
void CraftingItemsView::Redraw() {
    if (_viewModel == nullptr || _observer == nullptr) return;
    const CraftingItemViewModels& list = _viewModel->ItemsViewModels().Value();
    Engine::RectTransform* holder = _itemsHolder.Get();
    // With no list, no holder or a holder switched off, nothing is drawn and the existing cells
    // stay as they are. A list that arrives then is not kept for later; the next change calls
    // Redraw again.
    if (list == nullptr || holder == nullptr || !holder->GetGameObject()->IsActiveSelf()) return;
    // Views are made only when more cells are wanted than exist.
    Draw(_cells, list->size(), _itemPrototype, holder, "CraftingItemsView: the item template has no CraftingItemView",
         [&](CraftingItemView& cell, size_t i) { cell.Init((*list)[i], *_observer); });
}

// Changes no widget itself: the view model flips its content flag and the subscription from Init
// shows or hides the content.
void CraftingItemsView::HandleShowAllButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleShowAllButtonClick();
}

void CraftingItemsView::OnJoystickInput() {
    // Closing through the view model keeps its flag right, so the next press of the show-all
    // button opens the list again.
    if (_viewModel != nullptr) _viewModel->HandleJoystickInput();
}

// Hooks the button only while the strip is enabled; OnDisable passes the same handler to unhook
// it.
void CraftingItemsView::OnEnable() { Listen(_showAllButton, this, &CraftingItemsView::HandleShowAllButtonClick, true); }

void CraftingItemsView::OnDisable() { Listen(_showAllButton, this, &CraftingItemsView::HandleShowAllButtonClick, false); }

// ---- a tool ----

void ToolView::ReadFields(Engine::FieldReader& fields) {
    // As with the cell and the strip, these strings are lookup keys and must match the stored
    // field names.
    fields.Reference("_skipButton", _skipButton);
    fields.Reference("_root", _root);
    fields.Reference("_upgradingState", _upgradingState);
    fields.Reference("_upgradingCompleteState", _upgradingCompleteState);
    fields.Reference("_currentToolIcon", _currentToolIcon);
    fields.Reference("_currentLevelLabel", _currentLevelLabel);
    fields.Reference("_timeLeftLabel", _timeLeftLabel);
    fields.Reference("_timeLeftProgressImage", _timeLeftProgressImage);
    fields.Reference("_boostGlow", _boostGlow);
    fields.Reference("_itemsFlightDestination", _itemsFlightDestination);
}

// Covers the same ten references as ReadFields, so a tool view can be set up wholly from code.
void ToolView::SetViews(const Views& views) {
    _skipButton = views.skipButton;
    _root = views.root;
    _upgradingState = views.upgradingState;
    _upgradingCompleteState = views.upgradingCompleteState;
    _currentToolIcon = views.currentToolIcon;
    _currentLevelLabel = views.currentLevelLabel;
    _timeLeftLabel = views.timeLeftLabel;
    _timeLeftProgressImage = views.timeLeftProgressImage;
    _boostGlow = views.boostGlow;
    _itemsFlightDestination = views.itemsFlightDestination;
}

void ToolView::Init(std::shared_ptr<IToolViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // With a null view model the widgets keep their present look and clicks are ignored.
    if (_viewModel == nullptr) return;
    IToolViewModel& vm = *_viewModel;
    // Hides the whole tool, whichever of the upgrading states below is set.
    observer.Subscribe(&vm.IsVisible(), this, [this](const bool& visible) { SetActive(_root.Get(), visible); });
    observer.Subscribe(&vm.IsUpgradingStateVisible(), this,
                       [this](const bool& visible) { SetActive(_upgradingState.Get(), visible); });
    observer.Subscribe(&vm.IsUpgradingCompleteStateVisible(), this,
                       [this](const bool& visible) { SetActive(_upgradingCompleteState.Get(), visible); });
    observer.Subscribe(&vm.CurrentToolIcon(), this, [this](const std::string& icon) { SetSprite(_currentToolIcon.Get(), icon); });
    observer.Subscribe(&vm.CurrentLevelText(), this,
                       [this](const std::string& text) { SetText(_currentLevelLabel.Get(), text); });
    observer.Subscribe(&vm.TimeLeft(), this, [this](const std::string& text) { SetText(_timeLeftLabel.Get(), text); });
    // The progress goes straight in as the image's fill, with no clamping at this point.
    observer.Subscribe(&vm.UpgradeProgress(), this,
                       [this](const float& progress) { SetFill(_timeLeftProgressImage.Get(), progress); });
    observer.Subscribe(&vm.IsBoostActive(), this, [this](const bool& active) { SetActive(_boostGlow.Get(), active); });
    // Only the button follows this flag here; a tool has no separate skip description, unlike a
    // strip cell.
    observer.Subscribe(&vm.IsSkipTimeVisible(), this, [this](const bool& visible) { SetActive(_skipButton.Get(), visible); });
}

void ToolView::HandleSkipButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipTimeClick();
}

// The item id is not used: every item gets the same destination.
Engine::RectTransform* ToolView::GetDestination(ItemId) { return _itemsFlightDestination.Get(); }

// Paired with OnDisable through the same button and handler.
void ToolView::OnEnable() { Listen(_skipButton, this, &ToolView::HandleSkipButtonClick, true); }

void ToolView::OnDisable() { Listen(_skipButton, this, &ToolView::HandleSkipButtonClick, false); }

}  // namespace Tundralis
