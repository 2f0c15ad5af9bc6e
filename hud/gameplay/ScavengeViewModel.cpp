/*
 * Creates the leave button's view model once, shares it with the view and disposes it with the
 * panel.
 */
#include "hud/gameplay/ScavengeViewModel.h"

#include "hud/gameplay/LeaveScavengeButtonViewModel.h"

namespace Tundralis::UI {

ScavengeViewModel::ScavengeViewModel(IModelsHolder& models)
    : _leaveButtonViewModel(std::make_shared<LeaveScavengeButtonViewModel>(models)) {}

ScavengeViewModel::~ScavengeViewModel() = default;

std::shared_ptr<ILeaveToBaseButtonViewModel> ScavengeViewModel::LeaveButtonViewModel() const {
    return _leaveButtonViewModel;
}

// The button's own disposed flag makes a repeated Dispose harmless.
void ScavengeViewModel::Dispose() { _leaveButtonViewModel->Dispose(); }

}  // namespace Tundralis::UI
