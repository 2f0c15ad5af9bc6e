/*
 * Binds the big crafter's window to its view model. Init stores the model, subscribes to the slot
 * list and draws the product rows, title and picture; after that only the slots are redrawn,
 * through the subscription. Enabling and disabling attach and detach one handler for both back
 * buttons, which passes the click to the view model.
 */
#include "hud/crafters/BigCrafterWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/crafters/BigCrafterCraftingSlotView.h"
#include "hud/crafters/BigCrafterWindowItemView.h"
#include "hud/crafters/IBigCrafterCraftingSlotViewModel.h"
#include "hud/crafters/IBigCrafterWindowItemViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void BigCrafterWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_picture", _picture);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_backgroundBackButton", _backgroundBackButton);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
    fields.References("_slotViews", _slotViews);
}

void BigCrafterWindow::Init(std::shared_ptr<IBigCrafterWindowViewModel> viewModel) {
    // The parameter is moved from here, so the lines below must read _viewModel. It is null when
    // the window is given no model, and nothing is drawn then.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->SlotsViewModels(), this, [this](const IBigCrafterWindowViewModel::Slots& slots) { RedrawSlots(slots); });
    RedrawItems(_viewModel->ItemsViewModels());
    ViewBindings::SetText(_titleLabel.Get(), _viewModel->TitleText());
    ViewBindings::SetSprite(_picture.Get(), _viewModel->Picture());
}

void BigCrafterWindow::RedrawItems(const IBigCrafterWindowViewModel::Items& rows) {
    ViewBindings::Draw(_items, rows.size(), _itemPrototype, _itemsHolder.Get(),
                       "[BigCrafterWindow] The row prototype has no BigCrafterWindowItemView",
                       [&](BigCrafterWindowItemView& row, size_t i) {
                           // A row without a model reports false, and its view's Init is not
                           // called.
                           if (rows[i] == nullptr) return false;
                           row.Init(rows[i], *this);
                           return true;
                       });
}

void BigCrafterWindow::RedrawSlots(const IBigCrafterWindowViewModel::Slots& slots) {
    // The slot views are authored, never made: a slot beyond them is not shown.
    for (size_t i = 0; i < _slotViews.size(); ++i) {
        BigCrafterCraftingSlotView* view = _slotViews[i].Get();
        if (view == nullptr) continue;
        // The size test comes first, so slots[i] is never read past the end: with two slots and
        // three views, i = 2 stops there and the third view is hidden.
        const bool used = i < slots.size() && slots[i] != nullptr;
        // Bound before it is activated, so the view does not come up with the content of an
        // earlier slot.
        if (used) view->Init(slots[i], *this);
        view->GetGameObject()->SetActive(used);
    }
}

void BigCrafterWindow::HandleBackClick() {
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

void BigCrafterWindow::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_backButton, this, &BigCrafterWindow::HandleBackClick, true);
    ViewBindings::Listen(_backgroundBackButton, this, &BigCrafterWindow::HandleBackClick, true);
}

// Undoes OnEnable in reverse: the buttons are detached before the base class is disabled.
void BigCrafterWindow::OnDisable() {
    ViewBindings::Listen(_backButton, this, &BigCrafterWindow::HandleBackClick, false);
    ViewBindings::Listen(_backgroundBackButton, this, &BigCrafterWindow::HandleBackClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis::UI
