/*
 * Reads the leave button's reference from the scene fields and, in Init, passes it the leave view
 * model together with the observer and hints owner.
 */
#include "hud/gameplay/ScavengeView.h"

#include <utility>

#include "hud/gameplay/IScavengeViewModel.h"
#include "hud/gameplay/LeaveToBaseButtonView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void ScavengeView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_leaveButtonView", _leaveButtonView);
}

void ScavengeView::Init(std::shared_ptr<IScavengeViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer,
                        Brask::UICore::IHintsOwner* hintsOwner) {
    // Stored even when null, so ViewModel() reflects the latest Init; the button is then left
    // untouched.
    _viewModel = std::move(viewModel);
    if (_viewModel == nullptr) return;
    if (LeaveToBaseButtonView* leave = _leaveButtonView.Get())
        leave->Init(_viewModel->LeaveButtonViewModel(), observer, hintsOwner);
}

}  // namespace Tundralis::UI
