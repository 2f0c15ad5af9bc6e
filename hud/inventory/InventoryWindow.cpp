/*
 * Connects the inventory window's authored views to its view model. ReadFields runs first and
 * fills the references and layout values, Init then hands each view its part of the view model,
 * and OnEnable attaches the buttons. Tab changes travel in a loop: a toggle click calls a handler
 * on the view model, the selected tab changes there, and the subscription made in Init brings the
 * new value to UpdateTabs. The showing and hiding hooks pass the window's visibility on to the
 * view model. Views that are not resolved are skipped, so a layout may leave them out.
 */
#include "hud/inventory/InventoryWindow.h"

#include <utility>

#include "hud/bar/ResourcesPanelView.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"

namespace Tundralis::UI {

namespace {

// Accepts null so that callers can pass the object of an absent view without a check of their own.
// Both values are local, relative to the parent transform.
void Place(Engine::GameObject* object, const glm::vec3& position, const glm::vec3& rotation) {
    if (object == nullptr) return;
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalEulerAngles(rotation);
}

}  // namespace

void InventoryWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_gatheringToolView", _gatheringToolView);
    fields.Reference("_shovelView", _shovelView);
    fields.Reference("_characterView", _characterView);
    fields.Reference("_characterPreviewRotator", _characterPreviewRotator);
    fields.Reference("_dogView", _dogView);
    fields.Reference("_tabToggleGroup", _tabToggleGroup);
    fields.Reference("_equipmentToggle", _equipmentToggle);
    fields.Reference("_resourceToggle", _resourceToggle);
    fields.Reference("_skinsToggle", _skinsToggle);
    fields.Reference("_snowBikeSkinsToggle", _snowBikeSkinsToggle);
    fields.Reference("_itemListView", _itemListView);
    fields.Reference("_skinsView", _skinsView);
    fields.Reference("_snowbikeSkinsView", _snowbikeSkinsView);
    fields.Reference("_scrollRect", _scrollRect);
    fields.Reference("_resourcePanel", _resourcePanel);
    fields.Reference("_wpStatView", _wpStatView);
    fields.Reference("_slStatView", _slStatView);
    // Sized first: the references resolve into the entries later.
    _slots.assign(fields.ArraySize("_slots"), EquipmentSlotPair{});
    // The size of `_slots` is final before this loop, since each pass hands out the address of an
    // entry's `_view`. Growing the vector in here could move the entries and leave the earlier
    // addresses dangling.
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Engine::FieldReader pair = fields.Element("_slots", i);
        // Unset is passed as the fallback for an entry without a slot; SetupSlots then skips the
        // pair unless the view model has an entry under Unset.
        _slots[i]._slot = EnumField::Read(pair, "_slot", EquipmentSlot::Unset);
        pair.Reference("_view", _slots[i]._view);
    }
    // Each vector passes its present value as the fallback, so the defaults in the header hold
    // until the authored data replaces them.
    _contentOffset = fields.Vec3("_contentOffset", _contentOffset);
    _initialPreviewRotationWithoutCompanion =
        fields.Vec3("_initialPreviewRotationWithoutCompanion", _initialPreviewRotationWithoutCompanion);
    _initialPreviewRotationWithCompanion =
        fields.Vec3("_initialPreviewRotationWithCompanion", _initialPreviewRotationWithCompanion);
    _characterViewWithCompanionPosition =
        fields.Vec3("_characterViewWithCompanionPosition", _characterViewWithCompanionPosition);
    _characterViewWithCompanionRotation =
        fields.Vec3("_characterViewWithCompanionRotation", _characterViewWithCompanionRotation);
    _companionViewPosition = fields.Vec3("_companionViewPosition", _companionViewPosition);
    _companionViewRotation = fields.Vec3("_companionViewRotation", _companionViewRotation);
}

void InventoryWindow::Init(std::shared_ptr<IInventoryWindowViewModel> viewModel) {
    // The view model is registered before anything else because all later steps read `_viewModel`.
    // With null, Init stops right after this, and no child view is initialised.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->SelectedTab(), this, [this](const InventoryTabType& tab) { UpdateTabs(tab); });
    // The item list and both skins views receive the same scroll rect; UpdateTabs keeps at most
    // one of the three active, so they can share it.
    if (ItemListView* list = _itemListView.Get()) list->Init(_viewModel->ItemListViewModel(), *this, _scrollRect.Get());
    if (SkinsView* skins = _skinsView.Get()) skins->Init(_viewModel->SkinsViewModel(), *this, _scrollRect.Get());
    if (SnowbikeSkinsView* bikes = _snowbikeSkinsView.Get())
        bikes->Init(_viewModel->SnowbikeSkinsViewModel(), *this, _scrollRect.Get());
    // The resources panel is optional on both sides: the bar is initialised only if the view is
    // resolved and the view model supplies a panel.
    if (ResourcesPanelView* bar = _resourcePanel.Get())
        if (auto panel = _viewModel->ResourcesPanelViewModel()) bar->Init(panel, *this);
    if (StatView* wp = _wpStatView.Get()) wp->Init(_viewModel->WPStatViewModel(), *this);
    if (StatView* sl = _slStatView.Get()) sl->Init(_viewModel->SLStatViewModel(), *this);
    if (InventoryToolView* tool = _gatheringToolView.Get()) tool->Init(_viewModel->GatheringToolViewModel(), *this);
    if (InventoryToolView* shovel = _shovelView.Get()) shovel->Init(_viewModel->ShovelViewModel(), *this);
    SetupCharactersViews();
    SetupSlots();
}

// Each content view is switched on or off on every call, so the result doesn't depend on the
// previous tab. For Resources, `list` is true, the item list is shown and both skins views are
// hidden. For Skins, only the skins view is shown.
void InventoryWindow::UpdateTabs(InventoryTabType tab) {
    const bool list = tab == InventoryTabType::Equipment || tab == InventoryTabType::Resources;
    if (ItemListView* view = _itemListView.Get()) view->GetGameObject()->SetActive(list);
    if (SkinsView* skins = _skinsView.Get()) skins->GetGameObject()->SetActive(tab == InventoryTabType::Skins);
    if (SnowbikeSkinsView* bikes = _snowbikeSkinsView.Get())
        bikes->GetGameObject()->SetActive(tab == InventoryTabType::SnowbikeSkins);
    // The enum value is used directly as the toggle's index, so reordering the enum or the
    // authored toggles alone would highlight the wrong tab.
    if (Brask::UICore::UITogglesGroup* group = _tabToggleGroup.Get()) group->SetActiveToggle(static_cast<int>(tab));
}

void InventoryWindow::SetupSlots() {
    const auto& models = _viewModel->SlotViewsModels();
    for (const EquipmentSlotPair& pair : _slots) {
        // A slot without a model leaves its view uninitialised. Two pairs naming the same slot
        // would share one view model.
        const auto found = models.find(pair.Slot());
        if (found == models.end()) continue;
        if (EquipmentSlotView* view = pair.View()) view->Init(found->second, *this);
    }
}

void InventoryWindow::SetupCharactersViews() {
    // Read once per Init, so a later change in the dog's visibility doesn't move the survivor
    // until the next Init.
    const bool dog = _viewModel->IsDogVisibleInInventory();
    CharacterView* character = _characterView.Get();
    DogInventoryView* companion = _dogView.Get();
    Engine::GameObject* characterObject = character != nullptr ? character->GetGameObject() : nullptr;
    // The pair stands a little aside and turned when the dog is shown.
    if (RotatingElement* rotator = _characterPreviewRotator.Get()) {
        if (dog) rotator->Init(_initialPreviewRotationWithCompanion, _contentOffset);
        else rotator->Init(_initialPreviewRotationWithoutCompanion, glm::vec3(0.0f));
    }
    // Both branches set the transform, because a window initialised again may still hold the
    // placement with the dog from last time.
    if (dog) Place(characterObject, _characterViewWithCompanionPosition, _characterViewWithCompanionRotation);
    else Place(characterObject, glm::vec3(0.0f), glm::vec3(0.0f));
    Place(companion != nullptr ? companion->GetGameObject() : nullptr, _companionViewPosition, _companionViewRotation);
    if (character != nullptr) character->Init(_viewModel->CharacterViewModel(), *this);
    // It shows the dog only when it may be spawned.
    if (companion != nullptr) companion->Init(_viewModel->DogViewModel(), *this);
}

void InventoryWindow::Bind(Brask::UICore::UIButton* button, void (IInventoryWindowViewModel::*handler)()) {
    // The view model is looked up at click time, not when binding. Buttons can therefore be bound
    // before Init has run, and they follow a view model that is replaced later.
    Brask::UICore::UIButtonEvent::Action action([this, handler] {
        if (_viewModel != nullptr) (_viewModel.get()->*handler)();
    });
    _bound.emplace_back(button, std::move(action));
}

void InventoryWindow::Unbind() {
    _bound.clear();
}

void InventoryWindow::OnEnable() {
    Window::OnEnable();
    // Clears first, so that enabling twice in a row can't leave two listeners on a button and run
    // its handler twice per click.
    Unbind();
    Bind(_backButton.Get(), &IInventoryWindowViewModel::HandleBackButtonClick);
    Bind(_equipmentToggle.Get(), &IInventoryWindowViewModel::HandleEquipmentTabButtonClick);
    Bind(_resourceToggle.Get(), &IInventoryWindowViewModel::HandleResourcesTabButtonClick);
    Bind(_skinsToggle.Get(), &IInventoryWindowViewModel::HandleSkinsTabButtonClick);
    Bind(_snowBikeSkinsToggle.Get(), &IInventoryWindowViewModel::HandleSnowbikeSkinsTabButtonClick);
}

void InventoryWindow::OnDisable() {
    // Reverses the order of OnEnable: the bindings go before the base class is disabled.
    Unbind();
    Window::OnDisable();
}

void InventoryWindow::OnShowingStarted() {
    Window::OnShowingStarted();
    if (_viewModel != nullptr) _viewModel->HandleShow();
}

void InventoryWindow::OnHidingCompleted() {
    Window::OnHidingCompleted();
    // Reported once hiding has completed, so the view model's switch of display mode doesn't
    // happen while the window is still on its way out.
    if (_viewModel != nullptr) _viewModel->HandleHide();
}

}  // namespace Tundralis::UI
