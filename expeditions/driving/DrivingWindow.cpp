/*
 * Ties listening for the button's click to the time the window is enabled, and passes clicks on to
 * the view model.
 */
#include "expeditions/driving/DrivingWindow.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void DrivingWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_buttonStart", _buttonStart);
}

void DrivingWindow::OnButtonClicked() {
    // A click before Init has supplied a view model does nothing.
    if (_viewModel != nullptr) _viewModel->HandleDriveButtonClick();
}

void DrivingWindow::OnEnable() {
    WorldWindow::OnEnable();
    _click.Listen(_buttonStart.Get(), {this, &DrivingWindow::OnButtonClicked});
}

void DrivingWindow::OnDisable() {
    _click.Stop();
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::Gameplay
