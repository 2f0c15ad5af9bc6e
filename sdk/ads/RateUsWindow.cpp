/*
 * Binds the two serialized buttons to the view model's handlers, attaching the listeners on enable
 * and removing them on disable.
 */
#include "sdk/ads/RateUsWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis {

void RateUsWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_rateButton", _rateButton);
    fields.Reference("_closeButton", _closeButton);
}

void RateUsWindow::Init(std::shared_ptr<IRateUsWindowViewModel> viewModel) { _viewModel = std::move(viewModel); }

void RateUsWindow::OnRateClicked() {
    // A window enabled before Init has no view model yet, and its clicks do nothing.
    if (_viewModel != nullptr) _viewModel->OnRateButtonClickHandler();
}

void RateUsWindow::OnCloseClicked() {
    if (_viewModel != nullptr) _viewModel->OnCloseButtonClickHandler();
}

void RateUsWindow::OnEnable() {
    Window::OnEnable();
    _rateClick.Listen(_rateButton.Get(), {this, &RateUsWindow::OnRateClicked});
    _closeClick.Listen(_closeButton.Get(), {this, &RateUsWindow::OnCloseClicked});
}

void RateUsWindow::OnDisable() {
    // Listening stops before the base class disables the window, the reverse of the order in
    // OnEnable.
    _rateClick.Stop();
    _closeClick.Stop();
    Window::OnDisable();
}

}  // namespace Tundralis
