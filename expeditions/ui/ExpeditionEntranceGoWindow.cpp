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
    if (Brask::UICore::UIButton* button = _enterButton.Get()) {
        _enter = Brask::UICore::UIButtonEvent::Action(this, &ExpeditionEntranceGoWindow::OnEnterClicked);
        button->onClick().AddListener(_enter);
    }
}

void ExpeditionEntranceGoWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _enterButton.Get()) button->onClick().RemoveListener(_enter);
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::Gameplay
