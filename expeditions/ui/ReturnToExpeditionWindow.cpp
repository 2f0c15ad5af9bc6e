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
    if (Brask::UICore::UIButton* button = _returnButton.Get()) {
        _return = Brask::UICore::UIButtonEvent::Action(this, &ReturnToExpeditionWindow::OnReturnClicked);
        button->onClick().AddListener(_return);
    }
    if (Brask::UICore::UIButton* button = _closeButton.Get()) {
        _close = Brask::UICore::UIButtonEvent::Action(this, &ReturnToExpeditionWindow::OnCloseClicked);
        button->onClick().AddListener(_close);
    }
}

void ReturnToExpeditionWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _returnButton.Get()) button->onClick().RemoveListener(_return);
    if (Brask::UICore::UIButton* button = _closeButton.Get()) button->onClick().RemoveListener(_close);
    Window::OnDisable();
}

}  // namespace Tundralis::Gameplay
