/*
 * Writes the view model's header into a text widget once, in Init, and blanks it again when the
 * window is disabled or has finished hiding.
 */
#include "hud/windows/CinematicWindow.h"

#include <string>

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void CinematicWindow::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_headerText", _headerText);
}

void CinematicWindow::Init(std::shared_ptr<ICinematicWindowViewModel> viewModel) {
    // The view model is read here and not stored; a null one leaves the current header as it is.
    if (viewModel == nullptr) return;
    if (Engine::Text* text = _headerText.Get()) text->SetText(viewModel->Header());
}

void CinematicWindow::ClearHeader() {
    if (Engine::Text* text = _headerText.Get()) text->SetText(std::string());
}

void CinematicWindow::OnDisable() {
    UIEntity::OnDisable();
    ClearHeader();
}

void CinematicWindow::OnHidingCompleted() {
    UIEntity::OnHidingCompleted();
    ClearHeader();
}

}  // namespace Tundralis::UI
