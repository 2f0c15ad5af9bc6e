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
    if (_viewModel != nullptr) _viewModel->OnRateButtonClickHandler();
}

void RateUsWindow::OnCloseClicked() {
    if (_viewModel != nullptr) _viewModel->OnCloseButtonClickHandler();
}

void RateUsWindow::OnEnable() {
    Window::OnEnable();
    if (Brask::UICore::UIButton* button = _rateButton.Get()) {
        _rateClick = Brask::UICore::UIButtonEvent::Action(this, &RateUsWindow::OnRateClicked);
        button->onClick().AddListener(_rateClick);
    }
    if (Brask::UICore::UIButton* button = _closeButton.Get()) {
        _closeClick = Brask::UICore::UIButtonEvent::Action(this, &RateUsWindow::OnCloseClicked);
        button->onClick().AddListener(_closeClick);
    }
}

void RateUsWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _rateButton.Get()) button->onClick().RemoveListener(_rateClick);
    if (Brask::UICore::UIButton* button = _closeButton.Get()) button->onClick().RemoveListener(_closeClick);
    Window::OnDisable();
}

}  // namespace Tundralis
