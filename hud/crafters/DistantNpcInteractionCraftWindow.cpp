/*
 * Passes the three button taps of the distant craft window on to its view model. Field reading
 * supplies the buttons, Init supplies the view model, and enabling or disabling the window
 * attaches or detaches the listeners.
 */
#include "hud/crafters/DistantNpcInteractionCraftWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void DistantNpcInteractionCraftWindow::ReadFields(Engine::FieldReader& fields) {
    // The base window reads its own fields first; the strings below are lookup keys and do not
    // follow a renamed member.
    Window::ReadFields(fields);
    fields.Reference("_craftButton", _craftButton);
    fields.Reference("_tradeButton", _tradeButton);
    fields.Reference("_backButton", _backButton);
}

void DistantNpcInteractionCraftWindow::Init(std::shared_ptr<IDistantNpcInteractionCraftWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
}

void DistantNpcInteractionCraftWindow::HandleCraftClick() {
    // The window can be enabled before Init, so a tap without a view model does nothing.
    if (_viewModel != nullptr) _viewModel->HandleCraftButtonClick();
}
void DistantNpcInteractionCraftWindow::HandleTradeClick() {
    if (_viewModel != nullptr) _viewModel->HandleTradeButtonClick();
}
void DistantNpcInteractionCraftWindow::HandleBackClick() {
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

// Attaching and detaching share this one list, so a button added here is covered both ways.
void DistantNpcInteractionCraftWindow::ListenAll(bool add) {
    ViewBindings::Listen(_craftButton, this, &DistantNpcInteractionCraftWindow::HandleCraftClick, add);
    ViewBindings::Listen(_tradeButton, this, &DistantNpcInteractionCraftWindow::HandleTradeClick, add);
    ViewBindings::Listen(_backButton, this, &DistantNpcInteractionCraftWindow::HandleBackClick, add);
}

void DistantNpcInteractionCraftWindow::OnEnable() {
    Window::OnEnable();
    ListenAll(true);
}

void DistantNpcInteractionCraftWindow::OnDisable() {
    // Mirrors OnEnable in reverse: the listeners go before the base window shuts down.
    ListenAll(false);
    Window::OnDisable();
}

}  // namespace Tundralis::UI
