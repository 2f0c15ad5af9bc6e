/*
 * Fills the prompt's image and button text once from its view model and passes button clicks back
 * to it. Clicks are listened for only between OnEnable and OnDisable, independently of Init, so a
 * click with no view model does nothing.
 */
#include "hud/windows/SimpleButtonGoWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void SimpleButtonGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_image", _image);
    fields.Reference("_buttonStart", _buttonStart);
    fields.Reference("_buttonText", _buttonText);
}

void SimpleButtonGoWindow::Init(std::shared_ptr<ISimpleButtonGoWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Tests the member, since the parameter has been moved from; with no view model the widgets
    // keep what they showed before.
    if (_viewModel == nullptr) return;
    if (Engine::Image* image = _image.Get()) {
        image->SetEnabled(_viewModel->IsImageVisible());
        image->SetSprite(_viewModel->ImageSprite());
    }
    if (Engine::Text* text = _buttonText.Get()) text->SetText(_viewModel->ButtonText());
}

void SimpleButtonGoWindow::OnButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandlButtonClick();
}

void SimpleButtonGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    _click.Listen(_buttonStart.Get(), {this, &SimpleButtonGoWindow::OnButtonClicked});
}

void SimpleButtonGoWindow::OnDisable() {
    _click.Stop();
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::UI
