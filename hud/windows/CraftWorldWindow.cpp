/*
 * Adds the offer panel and the stop button to the station window. Each override calls its base
 * version, and the offer is bound from two sides: when its panel becomes visible and when the view
 * model publishes a new offer while the panel is showing. The window passes itself to the offer
 * view as the observer of its bindings.
 */
#include "hud/windows/CraftWorldWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/windows/CraftAvailableView.h"
#include "hud/windows/ICraftAvailableViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CraftWorldWindow::ReadFields(Engine::FieldReader& fields) {
    CraftWorldWindowBase::ReadFields(fields);
    fields.Reference("_craftAvailableView", _craftAvailableView);
    fields.Reference("_stopCraftButton", _stopCraftButton);
}

void CraftWorldWindow::Init(std::shared_ptr<ICraftWorldWindowViewModel> viewModel) {
    CraftWorldWindowBase::Init(std::move(viewModel));
    // The base Init has stored the view model by now; the parameter was moved from.
    if (_viewModel == nullptr) return;
    ICraftWorldWindowViewModel& vm = *_viewModel;
    Subscribe(vm.IsCraftAvailableViewVisible(), this, [this](const bool& visible) { ShowOffer(visible); });
    // No immediate call is wanted here, since the visibility subscription above has already bound
    // the current offer if the panel shows. An offer that arrives while the panel is hidden is
    // skipped and picked up by ShowOffer later.
    SubscribeWithoutImmediateCall(vm.CraftAvailableViewModel(), this,
                                  [this](const std::shared_ptr<ICraftAvailableViewModel>& offer) {
                                      CraftAvailableView* view = _craftAvailableView.Get();
                                      if (view != nullptr && offer != nullptr &&
                                          _viewModel->IsCraftAvailableViewVisible()->Value())
                                          view->Init(offer, *this);
                                  });
    Subscribe(vm.IsStopCraftButtonVisible(), this, [this](const bool& visible) {
        Brask::UICore::UIButton* stop = _stopCraftButton.Get();
        Appear(stop != nullptr ? stop->GetGameObject() : nullptr, visible);
    });
}

void CraftWorldWindow::ShowOffer(bool visible) {
    CraftAvailableView* view = _craftAvailableView.Get();
    if (view == nullptr) return;
    Appear(view->GetGameObject(), visible);
    // Hiding leaves the old binding in place; each time the panel is shown the view is initialised
    // again with the offer of that moment.
    if (!visible || _viewModel == nullptr) return;
    if (const auto& offer = _viewModel->CraftAvailableViewModel()->Value()) view->Init(offer, *this);
}

void CraftWorldWindow::HandleStopClick() {
    if (_viewModel != nullptr) _viewModel->HandleStopCraftButtonClick();
}

void CraftWorldWindow::OnEnabled() {
    CraftWorldWindowBase::OnEnabled();
    Listen(_stopCraftButton, this, &CraftWorldWindow::HandleStopClick, true);
}

// Undoes OnEnabled in reverse order: the stop button first, then the base window's buttons.
void CraftWorldWindow::OnDisabled() {
    Listen(_stopCraftButton, this, &CraftWorldWindow::HandleStopClick, false);
    CraftWorldWindowBase::OnDisabled();
}

}  // namespace Tundralis::UI
