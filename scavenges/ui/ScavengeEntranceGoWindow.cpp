/*
 * Shows the entrance prompt's picture and title and passes enter clicks to its view model. Init
 * copies both values into the widgets once, so a later change needs another Init. Listening lasts
 * from OnEnable to OnDisable.
 */
#include "scavenges/ui/ScavengeEntranceGoWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis {

void ScavengeEntranceGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_enterButton", _enterButton);
    fields.Reference("_icon", _icon);
    fields.Reference("_title", _title);
}

void ScavengeEntranceGoWindow::Init(std::shared_ptr<IScavengeEntranceGoWindowViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (_viewModel == nullptr) return;
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_viewModel->Icon());
    if (Engine::Text* title = _title.Get()) title->SetText(_viewModel->TitleText());
}

void ScavengeEntranceGoWindow::OnEnterClicked() {
    // The button can be listened to before Init has run, so a click without a view model is
    // ignored.
    if (_viewModel != nullptr) _viewModel->HandleEnterButtonClick();
}

void ScavengeEntranceGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    _enter.Listen(_enterButton.Get(), {this, &ScavengeEntranceGoWindow::OnEnterClicked});
}

void ScavengeEntranceGoWindow::OnDisable() {
    _enter.Stop();
    WorldWindow::OnDisable();
}

}  // namespace Tundralis
