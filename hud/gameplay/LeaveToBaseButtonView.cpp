/*
 * Binds a leave button in the scene to whichever view model Init receives. Init registers the view
 * model with the observer, follows its completed flag to swap the background picture and passes on
 * what the hint needs. Clicks are listened to only while the component is enabled, and they reach
 * the view model through its hinted-button interface.
 */
#include "hud/gameplay/LeaveToBaseButtonView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/buttons/IHintedButtonViewModel.h"
#include "hud/gameplay/ILeaveToBaseButtonViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void LeaveToBaseButtonView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_button", _button);
    fields.Reference("_hintTarget", _hintTarget);
    fields.Reference("_buttonBackground", _buttonBackground);
    _notCompletedStateGraphic = fields.String("_notCompletedStateGraphic");
    _completedStateGraphic = fields.String("_completedStateGraphic");
}

void LeaveToBaseButtonView::Init(std::shared_ptr<ILeaveToBaseButtonViewModel> viewModel,
                                 Brask::Reactive::IReactivePropertyObserver& observer,
                                 Brask::UICore::IHintsOwner* hintsOwner) {
    // Drops this view's earlier subscriptions first, so that a repeated Init does not leave the
    // old view model driving the picture.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->IsCompletedStateShowing(), this, [this](const bool& completed) {
        if (Engine::Image* background = _buttonBackground.Get())
            background->SetSprite(completed ? _completedStateGraphic : _notCompletedStateGraphic);
    });
    // ILeaveToBaseButtonViewModel is separate from the hinted-button interface, hence the cast; a
    // view model without the latter still shows its picture but gets no hint setup.
    if (auto* hinted = dynamic_cast<IHintedButtonViewModel*>(_viewModel.get()))
        hinted->ProvideHintRequirements(_hintTarget.Get(), hintsOwner);
}

void LeaveToBaseButtonView::OnButtonClick() {
    // The cast of a null pointer gives null, so a click before Init does nothing.
    if (auto* hinted = dynamic_cast<IHintedButtonViewModel*>(_viewModel.get())) hinted->HandleButtonClick();
}

void LeaveToBaseButtonView::OnEnable() {
    _click.Listen(_button.Get(), {this, &LeaveToBaseButtonView::OnButtonClick});
}

void LeaveToBaseButtonView::OnDisable() {
    _click.Stop();
}

}  // namespace Tundralis::UI
