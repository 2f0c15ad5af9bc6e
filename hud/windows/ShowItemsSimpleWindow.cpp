/*
 * Forwards a click on the window's button to the view model, passing the button's rectangle, or
 * null without a button.
 */
#include "hud/windows/ShowItemsSimpleWindow.h"

#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void ShowItemsSimpleWindow::OnButtonClicked() {
    Brask::UICore::UIButton* button = _btn.Get();
    if (_viewModel != nullptr)
        _viewModel->HandleButtonClick(button != nullptr ? button->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr);
}

}  // namespace Tundralis::UI
