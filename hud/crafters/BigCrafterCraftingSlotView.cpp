/*
 * Connects one crafting slot's widgets to its view model. Init sets the icon, background and
 * amount once, then subscribes to state, progress and time left, which keep the rest current. Skip
 * and claim clicks travel the other way, and are listened to only while the component is enabled.
 * The view model can be replaced by a later Init, even during a claim.
 */
#include "hud/crafters/BigCrafterCraftingSlotView.h"

#include <string>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

void BigCrafterCraftingSlotView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_itemIcon", _itemIcon);
    fields.Reference("_itemBackground", _itemBackground);
    fields.Reference("_amountLabel", _amountLabel);
    fields.Reference("_pendingIcon", _pendingIcon);
    fields.Reference("_inProgressIcon", _inProgressIcon);
    fields.Reference("_completedIcon", _completedIcon);
    fields.Reference("_inProgressContainer", _inProgressContainer);
    fields.Reference("_skipButton", _skipButton);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_progressText", _progressText);
    fields.Reference("_completedContainer", _completedContainer);
    fields.Reference("_claimButton", _claimButton);
}

void BigCrafterCraftingSlotView::Init(std::shared_ptr<IBigCrafterCraftingSlotViewModel> viewModel,
                                      Brask::Reactive::IReactivePropertyObserver& observer) {
    // The parameter is moved from here, so everything below reads _viewModel instead.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    IBigCrafterCraftingSlotViewModel& vm = *_viewModel;
    // These three values are read once and not observed; a different product needs another Init.
    ViewBindings::SetSprite(_itemIcon.Get(), vm.ItemIcon());
    ViewBindings::SetSprite(_itemBackground.Get(), vm.ItemBackground());
    ViewBindings::SetText(_amountLabel.Get(), std::to_string(vm.ItemCount()));
    observer.Subscribe(vm.CurrentState(), this, [this](const SlotState& state) { UpdateState(state); });
    // The widget references are resolved inside each callback, so an update uses whatever the
    // reference holds at that moment.
    observer.Subscribe(vm.Progress(), this, [this](const float& done) { ViewBindings::SetFill(_progressBar.Get(), done); });
    observer.Subscribe(vm.TimeLeft(), this, [this](const std::string& left) { ViewBindings::SetText(_progressText.Get(), left); });
}

// Every object is switched on each call, so no earlier state has to be undone. InProgress, for
// example, turns on its container and icon and turns off the other three objects; a state not
// named here turns off all five.
void BigCrafterCraftingSlotView::UpdateState(SlotState state) {
    ViewBindings::SetActive(_inProgressContainer.Get(), state == SlotState::InProgress);
    ViewBindings::SetActive(_completedContainer.Get(), state == SlotState::Completed);
    ViewBindings::SetActive(_pendingIcon.Get(), state == SlotState::Pending);
    ViewBindings::SetActive(_inProgressIcon.Get(), state == SlotState::InProgress);
    ViewBindings::SetActive(_completedIcon.Get(), state == SlotState::Completed);
}

void BigCrafterCraftingSlotView::HandleSkipClick() {
    // The view may be enabled and clicked before it has a view model.
    if (_viewModel != nullptr) _viewModel->HandleSkipButtonClick();
}

void BigCrafterCraftingSlotView::HandleClaimClick() {
    // The claim rebuilds the window's slots and rebinds this view: the view model is held through the call.
    std::shared_ptr<IBigCrafterCraftingSlotViewModel> viewModel = _viewModel;
    if (viewModel == nullptr) return;
    // The icon's transform is handed over so that the claim knows which on-screen item it
    // concerns; a slot without an icon passes null.
    Engine::Image* icon = _itemIcon.Get();
    viewModel->HandleClaimButtonClick(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr);
}

void BigCrafterCraftingSlotView::OnEnable() {
    // The last argument switches listening on here and off in OnDisable. Both methods must name
    // the same button and handler pairs, so a new button has to be added to both.
    ViewBindings::Listen(_skipButton, this, &BigCrafterCraftingSlotView::HandleSkipClick, true);
    ViewBindings::Listen(_claimButton, this, &BigCrafterCraftingSlotView::HandleClaimClick, true);
}

void BigCrafterCraftingSlotView::OnDisable() {
    ViewBindings::Listen(_skipButton, this, &BigCrafterCraftingSlotView::HandleSkipClick, false);
    ViewBindings::Listen(_claimButton, this, &BigCrafterCraftingSlotView::HandleClaimClick, false);
}

}  // namespace Tundralis::UI
