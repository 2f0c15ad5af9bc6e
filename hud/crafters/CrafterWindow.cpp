/*
 * Binds a crafter screen to its view model: title and header are set once per Init, then one row
 * view is drawn for each row view model. The window hands itself to the rows as the observer
 * through which they register their own subscriptions. Button listeners exist only between enable
 * and disable, and a back click is just passed on to the view model.
 */
#include "hud/crafters/CrafterWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/crafters/CrafterWindowItemView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CrafterWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_headerBackground", _headerBackground);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_backgroundBackButton", _backgroundBackButton);
    _itemViewPrototype = fields.TemplateRef("_itemViewPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
}

void CrafterWindow::Init(std::shared_ptr<ICrafterWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The member is tested and not the parameter, which has been moved from by now. Without a view
    // model nothing below is drawn.
    if (_viewModel == nullptr) return;
    SetText(_titleLabel.Get(), _viewModel->Title());
    SetSprite(_headerBackground.Get(), _viewModel->HeaderBackground());
    Redraw(_viewModel->ItemsViewModels());
}

void CrafterWindow::Redraw(const ICrafterWindowViewModel::Rows& rows) {
    Draw(_instantiatedItems, rows.size(), _itemViewPrototype, _itemsHolder.Get(),
         "[CrafterWindow] The row prototype has no CrafterWindowItemView",
         [&](CrafterWindowItemView& row, size_t i) { row.Init(rows[i], *this); });
}

void CrafterWindow::HandleBackClick() {
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

void CrafterWindow::OnEnable() {
    Window::OnEnable();
    Listen(_backButton, this, &CrafterWindow::HandleBackClick, true);
    Listen(_backgroundBackButton, this, &CrafterWindow::HandleBackClick, true);
}

void CrafterWindow::OnDisable() {
    // Undoes OnEnable in reverse order, so the listeners go before the base window is disabled.
    Listen(_backButton, this, &CrafterWindow::HandleBackClick, false);
    Listen(_backgroundBackButton, this, &CrafterWindow::HandleBackClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis::UI
