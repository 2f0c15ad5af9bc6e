/*
 * Shows the offer either as a buy button or as an inactive state, and passes buy taps to the view
 * model. Init takes the observer that holds both the view model's registration and the
 * subscription, while the button is listened to only as long as the view is enabled.
 */
#include "crafting/idleloot/IdleLootBoosterView.h"

#include <utility>

#include "crafting/idleloot/IIdleLootBoosterViewModel.h"
#include "crafting/views/ViewBindings.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

using namespace ViewBindings;

void IdleLootBoosterView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_inactiveState", _inactiveState);
    fields.Reference("_activeStateButton", _activeStateButton);
    fields.Reference("_priceText", _priceText);
}

void IdleLootBoosterView::Init(Brask::Reactive::IReactivePropertyObserver& observer,
                               std::shared_ptr<IIdleLootBoosterViewModel> viewModel) {
    // The observer disposes it when it lets the view go.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // One flag drives both objects in opposition, so true shows the button and hides the inactive
    // state.
    observer.Subscribe(&_viewModel->IsActive(), this, [this](const bool& active) {
        SetActive(_inactiveState.Get(), !active);
        SetActive(_activeStateButton.Get(), active);
    });
    // Set once per Init, since the price is a plain string without a change signal.
    SetText(_priceText.Get(), _viewModel->PriceText());
}

void IdleLootBoosterView::HandleBuyButtonClick() {
    if (_viewModel != nullptr) _viewModel->OnBuyButtonClickHandler();
}

void IdleLootBoosterView::OnEnable() { Listen(_activeStateButton, this, &IdleLootBoosterView::HandleBuyButtonClick, true); }

void IdleLootBoosterView::OnDisable() {
    Listen(_activeStateButton, this, &IdleLootBoosterView::HandleBuyButtonClick, false);
}

}  // namespace Tundralis
