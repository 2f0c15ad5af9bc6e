#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

class IGameplayWindowBaseButtonViewModel;
class IResourcesFlightDestination;

// A simple HUD feature button: its button shows while the view model says,
// and a tap hands the view model where bought items fly to.
class GameplayWindowBaseButtonView : public Engine::Component {
public:
    ENGINE_CLASS(GameplayWindowBaseButtonView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // The observer owns the view model from now on (its release disposes it).
    void Init(std::shared_ptr<IGameplayWindowBaseButtonViewModel> viewModel,
              IResourcesFlightDestination* flightDestination, Brask::Reactive::IReactivePropertyObserver& observer);
    void OnButtonClick();
    Brask::UICore::UIButton* Button() const { return _button.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _button;
    IResourcesFlightDestination* _flightDestination = nullptr;
    std::shared_ptr<IGameplayWindowBaseButtonViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
