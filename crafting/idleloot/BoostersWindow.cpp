/*
 * Binds the boosters screen to its view model: Init gives the nested offer view its own view
 * model, with this window as the observer, and back taps are forwarded. The back button is
 * listened to only between OnEnable and OnDisable, which is separate from Init, so a tap without a
 * view model does nothing.
 */
#include "crafting/idleloot/BoostersWindow.h"

#include <utility>

#include "crafting/idleloot/IBoostersWindowViewModel.h"
#include "crafting/idleloot/IdleLootBoosterView.h"
#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

using namespace ViewBindings;

void BoostersWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_idleLootBoosterView", _idleLootBoosterView);
}

void BoostersWindow::Init(std::shared_ptr<IBoostersWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // With a null view model the offer view is not initialised.
    if (_viewModel == nullptr) return;
    if (IdleLootBoosterView* booster = _idleLootBoosterView.Get()) booster->Init(*this, _viewModel->IdleLootBoosterViewModel());
}

void BoostersWindow::HandleBackButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

void BoostersWindow::OnEnable() {
    Window::OnEnable();
    Listen(_backButton, this, &BoostersWindow::HandleBackButtonClick, true);
}

void BoostersWindow::OnDisable() {
    Listen(_backButton, this, &BoostersWindow::HandleBackButtonClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis
