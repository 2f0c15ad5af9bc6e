#include "hud/traders/TraderWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "hud/traders/TraderWindowItemView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void TraderWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_title", _title);
    fields.Reference("_picture", _picture);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_backgroundBackButton", _backgroundBackButton);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
    fields.Reference("_emptyWindowText", _emptyWindowText);
}

void TraderWindow::Init(std::shared_ptr<ITraderWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->ItemsViewModels(), this, [this](const ITraderWindowViewModel::Items& rows) { RedrawItems(rows); });
    ViewBindings::SetText(_title.Get(), _viewModel->TitleText());
    ViewBindings::SetSprite(_picture.Get(), _viewModel->Picture());
    // As the list stood at binding: a list emptied later by a claim keeps the text hidden.
    ViewBindings::SetActive(_emptyWindowText.Get(), _viewModel->ItemsViewModels()->Value().empty());
}

void TraderWindow::RedrawItems(const ITraderWindowViewModel::Items& rows) {
    ViewBindings::Grow(_items, rows.size(), _itemPrototype, _itemsHolder.Get(),
                       "[TraderWindow] The row prototype has no TraderWindowItemView");
    for (size_t i = 0; i < _items.size(); ++i) {
        TraderWindowItemView* row = _items[i].Get();
        if (row == nullptr) continue;
        const bool used = i < rows.size() && rows[i] != nullptr;
        if (used) row->Init(rows[i], *this);
        row->GetGameObject()->SetActive(used && rows[i]->ResultingItemViewModel() != nullptr);
    }
}

void TraderWindow::HandleBackClick() {
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

void TraderWindow::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_backButton, this, &TraderWindow::HandleBackClick, true);
    ViewBindings::Listen(_backgroundBackButton, this, &TraderWindow::HandleBackClick, true);
}

void TraderWindow::OnDisable() {
    ViewBindings::Listen(_backButton, this, &TraderWindow::HandleBackClick, false);
    ViewBindings::Listen(_backgroundBackButton, this, &TraderWindow::HandleBackClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis::UI
