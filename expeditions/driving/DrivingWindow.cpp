#include "expeditions/driving/DrivingWindow.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void DrivingWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_buttonStart", _buttonStart);
}

void DrivingWindow::OnButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandleDriveButtonClick();
}

void DrivingWindow::OnEnable() {
    WorldWindow::OnEnable();
    if (Brask::UICore::UIButton* button = _buttonStart.Get()) {
        _click = Brask::UICore::UIButtonEvent::Action(this, &DrivingWindow::OnButtonClicked);
        button->onClick().AddListener(_click);
    }
}

void DrivingWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _buttonStart.Get()) button->onClick().RemoveListener(_click);
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::Gameplay
