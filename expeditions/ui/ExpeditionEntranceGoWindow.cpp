#include "expeditions/ui/ExpeditionEntranceGoWindow.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ExpeditionEntranceGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_enterButton", _enterButton);
}

void ExpeditionEntranceGoWindow::OnEnterClicked() {
    if (_viewModel != nullptr) _viewModel->HandleEnterButtonClick();
}

void ExpeditionEntranceGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    _enter.Listen(_enterButton.Get(), {this, &ExpeditionEntranceGoWindow::OnEnterClicked});
}

void ExpeditionEntranceGoWindow::OnDisable() {
    _enter.Stop();
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::Gameplay
