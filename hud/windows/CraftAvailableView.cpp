/*
 * Binds a craft offer's view model to the panel's cells, slider and state objects. Values flow in
 * through the observer subscriptions made in Init, while the texts are written there once. Slider
 * moves flow back through OnSliderValueChanged, which is subscribed from enable to disable. The
 * two paths meet at the slider: a value set on it by the view model can come back as a change, and
 * the view model has to tell that echo from the player's move.
 */
#include "hud/windows/CraftAvailableView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/windows/CraftItemView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CraftAvailableView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_requiredItemView", _requiredItemView);
    fields.Reference("_resultingItemView", _resultingItemView);
    fields.Reference("_slider", _slider);
    fields.Reference("_notEnoughResourcesState", _notEnoughResourcesState);
    fields.Reference("_enoughResourcesState", _enoughResourcesState);
    fields.Reference("_tooMuchItemsRoot", _tooMuchItemsRoot);
    fields.Reference("_tooMuchItemsSelectedLabel", _tooMuchItemsSelectedLabel);
    fields.Reference("_itemsAreNotNeededLabel", _itemsAreNotNeededLabel);
}

// The cell subscriptions capture the observer by reference and use it again whenever a cell
// changes, so it must outlive them.
void CraftAvailableView::Init(std::shared_ptr<ICraftAvailableViewModel> viewModel,
                              Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ICraftAvailableViewModel& vm = *_viewModel;
    // CraftAvailableViewModel makes a new cell object each time it recomputes the offer, so the
    // item view is initialised again for each one.
    observer.Subscribe(vm.RequiredItemViewModel(), this, [this, &observer](const std::shared_ptr<ICraftItemViewModel>& cell) {
        if (CraftItemView* view = _requiredItemView.Get()) view->Init(cell, observer);
    });
    observer.Subscribe(vm.ResultingItemViewModel(), this, [this, &observer](const std::shared_ptr<ICraftItemViewModel>& cell) {
        if (CraftItemView* view = _resultingItemView.Get()) view->Init(cell, observer);
    });
    // Only the minimum is replaced; the maximum is read back from the slider, so the two bounds
    // may change in either order.
    observer.Subscribe(vm.MinSliderValue(), this, [this](const int& low) {
        if (Engine::Slider* slider = _slider.Get()) slider->SetRange(static_cast<float>(low), slider->GetMaxValue());
    });
    observer.Subscribe(vm.MaxSliderValue(), this, [this](const int& high) {
        if (Engine::Slider* slider = _slider.Get()) slider->SetRange(slider->GetMinValue(), static_cast<float>(high));
    });
    observer.Subscribe(vm.IsSliderVisible(), this, [this](const bool& visible) {
        if (Engine::Slider* slider = _slider.Get()) slider->GetGameObject()->SetActive(visible);
    });
    observer.Subscribe(vm.SliderValue(), this, [this](const int& value) {
        if (Engine::Slider* slider = _slider.Get()) slider->SetValue(static_cast<float>(value));
    });
    // One flag drives both objects with opposite values, so the two states are not shown together.
    observer.Subscribe(vm.DoesHaveEnoughResources(), this, [this](const bool& enough) {
        SetActive(_notEnoughResourcesState.Get(), !enough);
        SetActive(_enoughResourcesState.Get(), enough);
    });
    observer.Subscribe(vm.IsTooMuchItemsObjectVisible(), this,
                       [this](const bool& visible) { SetActive(_tooMuchItemsRoot.Get(), visible); });
    observer.Subscribe(vm.IsItemsAreNotNeededObjectVisible(), this, [this](const bool& visible) {
        if (Engine::Text* label = _itemsAreNotNeededLabel.Get()) label->GetGameObject()->SetActive(visible);
    });
    SetText(_titleLabel.Get(), vm.ViewTitle());
    SetText(_tooMuchItemsSelectedLabel.Get(), vm.TooMuchItemsText());
    SetText(_itemsAreNotNeededLabel.Get(), vm.ItemsAreNotNeededText());
    CraftItemView* required = _requiredItemView.Get();
    CraftItemView* resulting = _resultingItemView.Get();
    // A missing cell is passed as null. CraftAvailableViewModel starts no item flights unless it
    // has both positions.
    vm.RegisterItemPosition(required != nullptr ? required->GetTransform() : nullptr,
                            resulting != nullptr ? resulting->GetTransform() : nullptr);
}

void CraftAvailableView::OnSliderValueChanged(float value) {
    // The slider can move before Init has supplied a view model; such a move is dropped.
    if (_viewModel != nullptr) _viewModel->HandleSliderValueChanged(value);
}

void CraftAvailableView::OnEnable() {
    // Init may run before or after this. If it runs first, a value it puts on the slider is raised
    // with no listener here, so the view model gets no echo of it.
    if (Engine::Slider* slider = _slider.Get())
        _sliderChanged = Engine::Subscription(slider->onValueChanged, [this](float value) { OnSliderValueChanged(value); });
}

void CraftAvailableView::OnDisable() { _sliderChanged.Reset(); }

}  // namespace Tundralis::UI
