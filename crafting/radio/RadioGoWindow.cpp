/*
 * Passes a press of the window's button on to the view model. The listener is attached only while
 * the window is enabled, and a press without a view model does nothing.
 */
#include "crafting/radio/RadioGoWindow.h"

#include "crafting/radio/IRadioGoWindowViewModel.h"
#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void RadioGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_useRadioButton", _useRadioButton);
}

void RadioGoWindow::HandleUseRadioButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleUseRadioButtonClick();
}

void RadioGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    ViewBindings::Listen(_useRadioButton, this, &RadioGoWindow::HandleUseRadioButtonClick, true);
}

// Detaches before the base class disables, the reverse of OnEnable's order.
void RadioGoWindow::OnDisable() {
    ViewBindings::Listen(_useRadioButton, this, &RadioGoWindow::HandleUseRadioButtonClick, false);
    WorldWindow::OnDisable();
}

}  // namespace Tundralis
