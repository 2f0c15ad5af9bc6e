/*
 * Binds the HUD's inventory button to its view model: two reactive flags switch the button and
 * badge objects on and off, and clicks are passed back to the view model. Clicks are listened to
 * between OnEnable and OnDisable, independently of Init, so either may come first.
 */
#include "hud/inventory/InventoryButtonView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void InventoryButtonView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_newBadge", _newBadge);
    fields.Reference("_inventoryButton", _inventoryButton);
    fields.Reference("_itemsFlightDestination", _itemsFlightDestination);
}

Engine::GameObject* InventoryButtonView::ButtonObject() const {
    Brask::UICore::UIButton* button = _inventoryButton.Get();
    return button != nullptr ? button->GetGameObject() : nullptr;
}

void InventoryButtonView::Init(std::shared_ptr<IInventoryButtonViewModel> viewModel,
                               Brask::Reactive::IReactivePropertyObserver& observer) {
    // Drops the subscriptions of an earlier Init first, so a repeated call does not leave
    // callbacks bound to the previous view model. Passing null leaves the view unbound.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->IsVisible(), this, [this](const bool& visible) {
        if (Engine::GameObject* button = ButtonObject()) button->SetActive(visible);
    });
    observer.Subscribe(_viewModel->IsNewBadgeVisible(), this, [this](const bool& visible) {
        if (Engine::GameObject* badge = _newBadge.Get()) badge->SetActive(visible);
    });
}

Engine::RectTransform* InventoryButtonView::GetDestination(ItemId) {
    // The item id is ignored: every item flies to the same rectangle.
    if (Engine::RectTransform* destination = _itemsFlightDestination.Get()) return destination;
    return GetGameObject()->GetComponent<Engine::RectTransform>();
}

void InventoryButtonView::OnEnable() {
    Component::OnEnable();
    _clickAction.Listen(_inventoryButton.Get(), {this, &InventoryButtonView::OnClick});
}

void InventoryButtonView::OnDisable() {
    _clickAction.Stop();
    Component::OnDisable();
}

void InventoryButtonView::OnClick() {
    // A click can arrive before Init has supplied a view model.
    if (_viewModel != nullptr) _viewModel->HandleInventoryButtonClick();
}

}  // namespace Tundralis::UI
