/*
 * Forwards the return and close clicks to the view model while the window is enabled. Clicks
 * before a view model is set are ignored.
 */
#include "expeditions/ui/ReturnToExpeditionWindow.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ReturnToExpeditionWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_returnButton", _returnButton);
    fields.Reference("_closeButton", _closeButton);
}

void ReturnToExpeditionWindow::OnReturnClicked() {
    if (_viewModel != nullptr) _viewModel->HandleReturnButtonClick();
}

void ReturnToExpeditionWindow::OnCloseClicked() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

void ReturnToExpeditionWindow::OnEnable() {
    Window::OnEnable();
    // Listening starts after the base class is enabled and stops before it is disabled, so each
    // Listen here is paired with a Stop in OnDisable.
    _return.Listen(_returnButton.Get(), {this, &ReturnToExpeditionWindow::OnReturnClicked});
    _close.Listen(_closeButton.Get(), {this, &ReturnToExpeditionWindow::OnCloseClicked});
}

void ReturnToExpeditionWindow::OnDisable() {
    _return.Stop();
    _close.Stop();
    Window::OnDisable();
}

}  // namespace Tundralis::Gameplay
