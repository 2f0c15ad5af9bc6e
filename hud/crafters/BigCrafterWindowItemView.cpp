/*
 * Draws one product row: the locked overlay, the product cell, the required-item cells and the
 * start button. Init sets them up from the view model, and from then on the row's own subscription
 * only switches the start button. The observer is the window that owns the row; it holds the row's
 * subscriptions and is handed on to the nested cells. Start taps are listened for while the row is
 * enabled and go to the view model.
 */
#include "hud/crafters/BigCrafterWindowItemView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/windows/CraftItemView.h"
#include "hud/windows/FindableCraftItemView.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void BigCrafterWindowItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_resultingItem", _resultingItem);
    _requiredItemPrototype = fields.TemplateRef("_requiredItemPrototype");
    fields.Reference("_requiredItemsHolder", _requiredItemsHolder);
    fields.Reference("_startButton", _startButton);
    fields.Reference("_startButtonInactive", _startButtonInactive);
    fields.Reference("_lockedState", _lockedState);
}

void BigCrafterWindowItemView::Init(std::shared_ptr<IBigCrafterWindowItemViewModel> viewModel,
                                    Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    IBigCrafterWindowItemViewModel& vm = *_viewModel;
    ViewBindings::SetActive(_lockedState.Get(), vm.IsLocked());
    // The button and its placeholder take opposite states, so whenever the value is delivered one
    // is shown and the other hidden.
    observer.Subscribe(vm.IsStartButtonActive(), this, [this](const bool& active) {
        ViewBindings::SetActive(_startButton.Get(), active);
        ViewBindings::SetActive(_startButtonInactive.Get(), !active);
    });
    // The product model is null when the workshop has no big-crafter recipe; the product cell is
    // then left as it was.
    if (CraftItemView* product = _resultingItem.Get(); product != nullptr && vm.ResultingItemViewModel() != nullptr)
        product->Init(vm.ResultingItemViewModel(), observer);
    DrawRequirements(observer);
}

// Reads _viewModel without a check, so it may be called only after Init has found the model
// non-null.
void BigCrafterWindowItemView::DrawRequirements(Brask::Reactive::IReactivePropertyObserver& observer) {
    const IBigCrafterWindowItemViewModel::Cells& cells = _viewModel->RequiredItemsViewModels();
    ViewBindings::Draw(_requiredItemsViews, cells.size(), _requiredItemPrototype, _requiredItemsHolder.Get(),
                       "[BigCrafterWindowItemView] The required item prototype has no FindableCraftItemView",
                       [&](FindableCraftItemView& view, size_t i) {
                           // As with the window's rows, a missing cell model reports false and the
                           // view is not bound.
                           if (cells[i] == nullptr) return false;
                           view.Init(cells[i], observer);
                           return true;
                       });
}

// A tap before Init has supplied a model does nothing.
void BigCrafterWindowItemView::HandleStartClick() {
    if (_viewModel != nullptr) _viewModel->HandleStartButtonClick();
}

void BigCrafterWindowItemView::OnEnable() { ViewBindings::Listen(_startButton, this, &BigCrafterWindowItemView::HandleStartClick, true); }

void BigCrafterWindowItemView::OnDisable() {
    ViewBindings::Listen(_startButton, this, &BigCrafterWindowItemView::HandleStartClick, false);
}

}  // namespace Tundralis::UI
