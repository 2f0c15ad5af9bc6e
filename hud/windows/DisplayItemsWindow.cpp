/*
 * Passes a button click to the view model, if one is set.
 */
#include "hud/windows/DisplayItemsWindow.h"

namespace Tundralis::UI {

void DisplayItemsWindow::OnButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

}  // namespace Tundralis::UI
