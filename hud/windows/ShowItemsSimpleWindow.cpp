#include "hud/windows/ShowItemsSimpleWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void ShowItemsSimpleWindow::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_buttonLabel", _buttonLabel);
    fields.Reference("_btn", _btn);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
}

void ShowItemsSimpleWindow::SetParts(const Parts& parts) {
    _titleLabel = parts.title;
    _buttonLabel = parts.buttonLabel;
    _btn = parts.button;
    _itemPrototype = parts.itemPrototype;
    _itemsHolder = parts.itemsHolder;
}

void ShowItemsSimpleWindow::Init(std::shared_ptr<IShowItemsSimpleWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    if (Engine::Text* title = _titleLabel.Get()) title->SetText(_viewModel->Title());
    if (Engine::Text* label = _buttonLabel.Get()) label->SetText(_viewModel->ButtonLabel());
    ItemsList::DrawItems(_viewModel->ItemsViewModels(), _items, _itemPrototype, _itemsHolder.Get(), this);
}

void ShowItemsSimpleWindow::OnButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick(_btn.Get() != nullptr ? _btn->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr);
}

void ShowItemsSimpleWindow::OnEnable() {
    UIEntity::OnEnable();
    if (Brask::UICore::UIButton* button = _btn.Get()) {
        _click = Brask::UICore::UIButtonEvent::Action(this, &ShowItemsSimpleWindow::OnButtonClicked);
        button->onClick().AddListener(_click);
    }
}

void ShowItemsSimpleWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _btn.Get()) button->onClick().RemoveListener(_click);
    UIEntity::OnDisable();
}

}  // namespace Tundralis::UI
