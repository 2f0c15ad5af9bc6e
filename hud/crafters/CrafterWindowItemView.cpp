/*
 * Connects one row's widgets to its view model in both directions. Init subscribes to the reactive
 * properties, whose callbacks push values into the widgets or switch the visible state container.
 * Clicks and slider moves travel back as calls on the view model, which answers by changing its
 * properties. Widget listeners follow enable and disable, while the property subscriptions belong
 * to the observer given to Init.
 */
#include "hud/crafters/CrafterWindowItemView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/ICompleteViewModel.h"
#include "hud/windows/CompleteView.h"
#include "hud/windows/CraftItemView.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CrafterWindowItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_requiredItemView", _requiredItemView);
    fields.Reference("_resultingItemView", _resultingItemView);
    fields.Reference("_amountSlider", _amountSlider);
    fields.Reference("_craftButton", _craftButton);
    fields.Reference("_craftUnavailableButton", _craftUnavailableButton);
    fields.Reference("_skipButton", _skipButton);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_getMoreButton", _getMoreButton);
    fields.Reference("_progressLabel", _progressLabel);
    fields.Reference("_progressImage", _progressImage);
    fields.Reference("_completedView", _completedView);
    fields.Reference("_infoElements", _infoElements);
    fields.Reference("_notEnoughState", _notEnoughState);
    fields.Reference("_selectAmountState", _selectAmountState);
    fields.Reference("_inProgressState", _inProgressState);
}

void CrafterWindowItemView::Init(std::shared_ptr<ICrafterWindowItemViewModel> viewModel,
                                 Brask::Reactive::IReactivePropertyObserver& observer) {
    // Built on the first Init only, since the widget references must have been read by then; a row
    // that is initialised again keeps the list. The finished state has no container field of its
    // own and uses the game object of the completed view.
    if (StateList.empty()) {
        CompleteView* completed = _completedView.Get();
        StateList = {{CrafterWindowItemState::NotEnough, _notEnoughState},
                     {CrafterWindowItemState::SelectAmount, _selectAmountState},
                     {CrafterWindowItemState::InProgress, _inProgressState},
                     {CrafterWindowItemState::Completed, Engine::Ref<Engine::GameObject>(
                                                             completed != nullptr ? completed->GetGameObject() : nullptr)}};
    }
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ICrafterWindowItemViewModel& vm = *_viewModel;
    // The callback keeps a reference to the observer, so the observer must live as long as the
    // subscription. A null cell is skipped and leaves the cell view as it was.
    observer.Subscribe(vm.RequiredItemViewModel(), this, [this, &observer](const std::shared_ptr<ICraftItemViewModel>& cell) {
        if (CraftItemView* view = _requiredItemView.Get(); view != nullptr && cell != nullptr) view->Init(cell, observer);
    });
    observer.Subscribe(vm.ResultingItemViewModel(), this, [this, &observer](const std::shared_ptr<ICraftItemViewModel>& cell) {
        if (CraftItemView* view = _resultingItemView.Get(); view != nullptr && cell != nullptr) view->Init(cell, observer);
    });
    observer.Subscribe(vm.MinSliderValue(), this, [this](const int& low) {
        // The two limits arrive as separate properties, so each callback replaces one end and
        // reads the other back from the slider. A slider at 1 to 5 that gets a new maximum of 8
        // becomes 1 to 8.
        if (Engine::Slider* slider = _amountSlider.Get()) slider->SetRange(static_cast<float>(low), slider->GetMaxValue());
    });
    observer.Subscribe(vm.MaxSliderValue(), this, [this](const int& high) {
        if (Engine::Slider* slider = _amountSlider.Get()) slider->SetRange(slider->GetMinValue(), static_cast<float>(high));
    });
    observer.Subscribe(vm.SliderValue(), this, [this](const int& value) {
        Engine::Slider* slider = _amountSlider.Get();
        // Writing only on a difference keeps the player's own move, which comes back through the
        // property, from being set a second time. A fraction is still pulled to the whole amount:
        // a slider at 2.7 is set to 2 when the property reports 2.
        if (slider != nullptr && slider->GetValue() != static_cast<float>(value)) slider->SetValue(static_cast<float>(value));
    });
    observer.Subscribe(vm.CompletedPanelViewModel(), this, [this](const std::shared_ptr<ICompleteViewModel>& completed) {
        if (CompleteView* view = _completedView.Get(); view != nullptr && completed != nullptr) view->Init(*completed);
    });
    observer.Subscribe(vm.Progress(), this, [this](const float& done) { SetFill(_progressImage.Get(), done); });
    observer.Subscribe(vm.TimeLeft(), this, [this](const std::string& left) { SetText(_progressLabel.Get(), left); });
    observer.Subscribe(vm.CurrentState(), this, [this](const CrafterWindowItemState& state) { UpdateState(state); });
}

void CrafterWindowItemView::UpdateState(CrafterWindowItemState state) {
    // The info elements and the get-more button are shared by several states, so they are switched
    // apart from the containers. In InProgress the info elements stay and the button goes.
    SetActive(_infoElements.Get(), state != CrafterWindowItemState::Completed);
    SetActive(_getMoreButton.Get(),
              state == CrafterWindowItemState::NotEnough || state == CrafterWindowItemState::SelectAmount);
    // Each state has one entry, so the same comparison shows the new container and hides the
    // previous one.
    for (const auto& [shownIn, object] : StateList) SetActive(object.Get(), shownIn == state);
}

void CrafterWindowItemView::HandleCraftClick() {
    if (_viewModel != nullptr) _viewModel->HandleCraftButtonClick();
}

void CrafterWindowItemView::HandleGetMoreClick() {
    if (_viewModel != nullptr) _viewModel->HandleGetMoreButtonClick();
}

void CrafterWindowItemView::HandleSkipClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipButtonClick();
}

void CrafterWindowItemView::HandleClaimClick() {
    if (_viewModel == nullptr) return;
    // The claimed product flies from the resulting cell's icon.
    CraftItemView* cell = _resultingItemView.Get();
    // With no cell or icon a null is passed on; CrafterWindowItemViewModel then leaves out the
    // flight callback but still claims.
    Engine::Image* icon = cell != nullptr ? cell->Icon() : nullptr;
    _viewModel->HandleClaimButtonClick(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr);
}

void CrafterWindowItemView::OnEnable() {
    Listen(_claimButton, this, &CrafterWindowItemView::HandleClaimClick, true);
    Listen(_craftButton, this, &CrafterWindowItemView::HandleCraftClick, true);
    Listen(_getMoreButton, this, &CrafterWindowItemView::HandleGetMoreClick, true);
    Listen(_skipButton, this, &CrafterWindowItemView::HandleSkipClick, true);
    if (Engine::Slider* slider = _amountSlider.Get())
        _sliderChanged = Engine::Subscription(slider->onValueChanged, [this](float value) {
            // The view model is looked up when the slider moves, so a later Init with another one
            // needs no new subscription.
            if (_viewModel != nullptr) _viewModel->HandleSliderValueChanged(value);
        });
}

void CrafterWindowItemView::OnDisable() {
    Listen(_claimButton, this, &CrafterWindowItemView::HandleClaimClick, false);
    Listen(_craftButton, this, &CrafterWindowItemView::HandleCraftClick, false);
    Listen(_getMoreButton, this, &CrafterWindowItemView::HandleGetMoreClick, false);
    Listen(_skipButton, this, &CrafterWindowItemView::HandleSkipClick, false);
    // Ends the slider subscription, whose lambda holds this row; OnEnable makes a new one.
    _sliderChanged.Reset();
}

}  // namespace Tundralis::UI
