/*
 * Declares the scavenge panel component, which keeps its view model alive and exposes its leave
 * button. ReadFields fills the button reference, and Init needs that reference to connect the
 * button.
 */
#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Brask::UICore {
class IHintsOwner;
}

namespace Tundralis::UI {

class IScavengeViewModel;
class LeaveToBaseButtonView;

// The HUD's scavenge panel: its leave button.
class ScavengeView : public Engine::Component {
public:
    ENGINE_CLASS(ScavengeView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IScavengeViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer,
              Brask::UICore::IHintsOwner* hintsOwner);
    // Null until Init has been given a view model.
    IScavengeViewModel* ViewModel() const { return _viewModel.get(); }
    LeaveToBaseButtonView* LeaveButtonView() const { return _leaveButtonView.Get(); }

private:
    // May be empty, so Init checks it before use.
    Engine::Ref<LeaveToBaseButtonView> _leaveButtonView;
    std::shared_ptr<IScavengeViewModel> _viewModel;
};

}  // namespace Tundralis::UI
