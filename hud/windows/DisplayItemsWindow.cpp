#include "hud/windows/DisplayItemsWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void DisplayItemsWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_buttonLabel", _buttonLabel);
    fields.Reference("_btn", _btn);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
}

void DisplayItemsWindow::SetParts(const Parts& parts) {
    _titleLabel = parts.title;
    _buttonLabel = parts.buttonLabel;
    _btn = parts.button;
    _itemPrototype = parts.itemPrototype;
    _itemsHolder = parts.itemsHolder;
}

void DisplayItemsWindow::Init(std::shared_ptr<IDisplayItemsWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    if (Engine::Text* title = _titleLabel.Get()) title->SetText(_viewModel->Title());
    if (Engine::Text* label = _buttonLabel.Get()) label->SetText(_viewModel->ButtonLabel());
    ItemsList::DrawItems(_viewModel->ItemsViewModels(), _items, _itemPrototype, _itemsHolder.Get(), this);
}

void DisplayItemsWindow::OnButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

void DisplayItemsWindow::OnEnable() {
    WorldWindow::OnEnable();
    if (Brask::UICore::UIButton* button = _btn.Get()) {
        _click = Brask::UICore::UIButtonEvent::Action(this, &DisplayItemsWindow::OnButtonClicked);
        button->onClick().AddListener(_click);
    }
}

void DisplayItemsWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _btn.Get()) button->onClick().RemoveListener(_click);
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::UI
