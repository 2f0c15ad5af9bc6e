/*
 * Fills the panel from its view model and tells that view model when the panel is fully in. The
 * report has two routes: OnShowingCompleted when the transition ends after Init, and the
 * visibility check in Init when it ended earlier. The icon starts as the previous one and changes
 * when ShowNewToolSprite is called.
 */
#include "hud/windows/UpgradedPanel.h"

#include <string>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/windows/IUpgradedPanelViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void UpgradedPanel::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_icon", _icon);
    fields.Reference("_previousLevelLabel", _previousLevelLabel);
    fields.Reference("_newLevelLabel", _newLevelLabel);
    fields.Reference("_headerText", _headerText);
    fields.Reference("_headerBackground", _headerBackground);
    fields.Reference("_decoration", _decoration);
}

void UpgradedPanel::Init(std::shared_ptr<IUpgradedPanelViewModel> viewModel) {
    // Registered: the panel's release disposes it.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    SetSprite(_icon.Get(), _viewModel->PreviousIcon());
    SetText(_previousLevelLabel.Get(), std::to_string(_viewModel->PreviousLevel()));
    SetText(_newLevelLabel.Get(), std::to_string(_viewModel->NewLevel()));
    SetText(_headerText.Get(), _viewModel->HeaderText());
    SetSprite(_headerBackground.Get(), _viewModel->HeaderBackground());
    if (Engine::Image* decoration = _decoration.Get()) decoration->SetColor(_viewModel->AccentColor());
    // A show without a transition completes before the opener binds the panel: it counts from now.
    if (IsFullyVisible()) _viewModel->HandleShowCompleted();
}

void UpgradedPanel::ShowNewToolSprite() {
    // Does nothing before Init, as the new icon comes from the view model.
    if (_viewModel != nullptr) SetSprite(_icon.Get(), _viewModel->Icon());
}

void UpgradedPanel::OnShowingCompleted() {
    UIEntity::OnShowingCompleted();
    // Null when the transition ends before Init has bound the panel; Init then makes this call
    // itself, so the completion is not lost.
    if (_viewModel != nullptr) _viewModel->HandleShowCompleted();
}

}  // namespace Tundralis::UI
