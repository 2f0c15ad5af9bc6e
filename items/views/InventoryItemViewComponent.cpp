/*
 * Binds the reactive values of an item view model to the widgets of one cell and sends clicks back
 * to the model. Init can run again on the same cell, so it drops the earlier bindings before it
 * takes the next model. With an observer the widgets follow the model; without one they are
 * painted once from its current values. Clicks are heard between OnEnable and OnDisable.
 */
#include "items/views/InventoryItemViewComponent.h"

#include <utility>

#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void InventoryItemViewComponent::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_icon", _icon);
    fields.Reference("_background", _background);
    fields.Reference("_textBackground", _textBackground);
    fields.Reference("_amountText", _amountText);
    fields.Reference("_newMark", _newMark);
    fields.Reference("_button", _button);
}

void InventoryItemViewComponent::Init(std::shared_ptr<IInventoryItemViewModel> viewModel,
                                      Brask::Reactive::IReactivePropertyRootObserver* observer, bool isInteractable,
                                      Engine::ScrollRect* scrollRect) {
    // Kept apart from the button's own state because OnClick tests it too; it is stored even when
    // the cell has no button.
    _isInteractable = isInteractable;
    if (Brask::UICore::UIButton* button = _button.Get()) {
        button->SetInteractable(isInteractable);
        // A drag that starts on the cell scrolls the list.
        if (scrollRect != nullptr) button->SetParentScrollRect(scrollRect);
    }
    // Unsubscribe has to come first: a reused cell would otherwise still be repainted by the item
    // it showed before. RegisterReactiveSource is handed _viewModel itself, and the lines below
    // rely on it holding the new model afterwards.
    if (observer != nullptr) {
        observer->Unsubscribe(this);
        observer->RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    } else {
        _viewModel = std::move(viewModel);
    }
    // A null model ends here and leaves the widgets as they were; the button state is already
    // applied.
    if (_viewModel == nullptr) return;
    if (observer == nullptr) {
        // Drawn once: nothing owns the bindings.
        if (Engine::GameObject* mark = _newMark.Get()) mark->SetActive(_viewModel->IsNew()->Value());
        if (Engine::Image* background = _background.Get()) background->SetSprite(_viewModel->Background()->Value());
        if (Engine::Image* plate = _textBackground.Get()) plate->SetColor(_viewModel->TextBackgroundColor()->Value());
        if (Engine::Text* amount = _amountText.Get()) amount->SetText(_viewModel->Amount()->Value());
        if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_viewModel->Icon()->Value());
        return;
    }
    observer->Subscribe(_viewModel->IsNew(), this, [this](const bool& isNew) {
        if (Engine::GameObject* mark = _newMark.Get()) mark->SetActive(isNew);
    });
    observer->Subscribe(_viewModel->Background(), this, [this](const std::string& sprite) {
        if (Engine::Image* background = _background.Get()) background->SetSprite(sprite);
    });
    observer->Subscribe(_viewModel->TextBackgroundColor(), this, [this](const Engine::Color& color) {
        if (Engine::Image* plate = _textBackground.Get()) plate->SetColor(color);
    });
    // The other callbacks look for their widget when a value arrives; the amount is not even
    // subscribed when its text is missing at this moment.
    if (_amountText.Get() != nullptr)
        observer->Subscribe(_viewModel->Amount(), this, [this](const std::string& amount) {
            if (Engine::Text* text = _amountText.Get()) text->SetText(amount);
        });
    observer->Subscribe(_viewModel->Icon(), this, [this](const std::string& sprite) {
        if (Engine::Image* icon = _icon.Get()) icon->SetSprite(sprite);
    });
}

void InventoryItemViewComponent::OnEnable() {
    Component::OnEnable();
    _clickAction.Listen(_button.Get(), {this, &InventoryItemViewComponent::OnClick});
}

void InventoryItemViewComponent::OnDisable() {
    _clickAction.Stop();
    Component::OnDisable();
}

void InventoryItemViewComponent::OnClick() {
    // A click before Init, or on a display-only cell, does nothing.
    if (_isInteractable && _viewModel != nullptr) _viewModel->HandleClick();
}

}  // namespace Tundralis
