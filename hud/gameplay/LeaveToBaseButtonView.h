#pragma once

#include <memory>
#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Brask::UICore {
class IHintsOwner;
}

namespace Tundralis::UI {

class ILeaveToBaseButtonViewModel;

// A leave button of the HUD: the completed or the not-completed picture as
// the view model says, the press hint over its target, taps to the view model.
class LeaveToBaseButtonView : public Engine::Component {
public:
    ENGINE_CLASS(LeaveToBaseButtonView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // The observer owns the view model from now on (its release disposes it).
    void Init(std::shared_ptr<ILeaveToBaseButtonViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer,
              Brask::UICore::IHintsOwner* hintsOwner);
    void OnButtonClick();
    ILeaveToBaseButtonViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<Engine::RectTransform> _hintTarget;
    Engine::Ref<Engine::Image> _buttonBackground;
    std::string _notCompletedStateGraphic;
    std::string _completedStateGraphic;
    std::shared_ptr<ILeaveToBaseButtonViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
