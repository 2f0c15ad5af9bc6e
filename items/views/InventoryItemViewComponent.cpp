#include "items/views/InventoryItemViewComponent.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis {

void InventoryItemViewComponent::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_icon", _icon);
    fields.Reference("_background", _background);
    fields.Reference("_amountText", _amountText);
    fields.Reference("_newMark", _newMark);
    fields.Reference("_button", _button);
}

void InventoryItemViewComponent::Init(std::shared_ptr<IInventoryItemViewModel> viewModel,
                                      Brask::Reactive::IReactivePropertyRootObserver*, bool isInteractable,
                                      Engine::ScrollRect*) {
    _viewModel = std::move(viewModel);
    if (Brask::UICore::UIButton* button = _button.Get()) button->SetInteractable(isInteractable);
    if (_viewModel == nullptr) return;
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_viewModel->Icon());
    if (Engine::Image* background = _background.Get()) background->SetSprite(_viewModel->Background());
    if (Engine::Text* amount = _amountText.Get()) {
        amount->SetText(_viewModel->Amount());
        amount->SetColor(_viewModel->TextBackgroundColor());
    }
    if (Engine::GameObject* mark = _newMark.Get()) mark->SetActive(_viewModel->IsNew());
}

}  // namespace Tundralis
