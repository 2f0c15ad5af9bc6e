/*
 * Binds one HUD button to its view model: Init stores the model and the flight destination and
 * ties the button's activity to IsVisible, and taps go on to the model while the component is
 * enabled.
 */
#include "hud/gameplay/GameplayWindowBaseButtonView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/gameplay/IGameplayWindowBaseButtonViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void GameplayWindowBaseButtonView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_button", _button);
}

void GameplayWindowBaseButtonView::Init(std::shared_ptr<IGameplayWindowBaseButtonViewModel> viewModel,
                                        IResourcesFlightDestination* flightDestination,
                                        Brask::Reactive::IReactivePropertyObserver& observer) {
    // Drops this view's earlier bindings first, so a second Init does not leave the old model's
    // visibility driving the button.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _flightDestination = flightDestination;
    // Without a model no visibility is bound, and OnButtonClick ignores taps.
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->IsVisible(), this, [this](const bool& visible) {
        if (Brask::UICore::UIButton* button = _button.Get()) button->GetGameObject()->SetActive(visible);
    });
}

void GameplayWindowBaseButtonView::OnButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick(_flightDestination);
}

void GameplayWindowBaseButtonView::OnEnable() {
    _click.Listen(_button.Get(), {this, &GameplayWindowBaseButtonView::OnButtonClick});
}

void GameplayWindowBaseButtonView::OnDisable() {
    _click.Stop();
}

}  // namespace Tundralis::UI
