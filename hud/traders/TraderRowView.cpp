/*
 * Binds a trade row's view model to its widgets and passes the button taps back to it. A derived
 * row reads its fields through ReadRowFields, then calls BindRow, and only after that returns true
 * BindCraft and DrawRequiredItems, which use the view model without a null check. Value
 * subscriptions go through the observer handed in, while the buttons are attached and detached
 * with the component's enabling. ProductIcon is the derived row's part in the claim tap.
 */
#include "hud/traders/TraderRowView.h"

#include <cstddef>
#include <string>

#include "crafting/views/ViewBindings.h"
#include "hud/windows/CraftItemView.h"
#include "hud/windows/FindableCraftItemView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void TraderRowView::ReadRowFields(Engine::FieldReader& fields, const char* progressTextField) {
    _requiredItemPrototype = fields.TemplateRef("_requiredItemPrototype");
    fields.Reference("_requiredItemsHolder", _requiredItemsHolder);
    fields.Reference("_startButton", _startButton);
    fields.Reference("_skipButton", _skipButton);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference(progressTextField, _progressText);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_notStartedState", _notStartedState);
    fields.Reference("_inProgressState", _inProgressState);
    fields.Reference("_completedState", _completedState);
    fields.Reference("_lockedState", _lockedState);
}

bool TraderRowView::BindRow(std::shared_ptr<ITraderWindowItemViewModel> viewModel,
                            Brask::Reactive::IReactivePropertyObserver& observer) {
    // Paired on the first bind, once the fields have been read; a view bound again to another
    // trade reuses the pairs.
    if (_states.empty())
        _states = {{State::Idle, _notStartedState}, {State::InProgress, _inProgressState}, {State::Completed, _completedState}};
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Tests the member, since the argument has been moved from. On false the caller must stop, and
    // the locked overlay keeps its look.
    if (_viewModel == nullptr) return false;
    ViewBindings::SetActive(_lockedState.Get(), _viewModel->IsLocked());
    return true;
}

void TraderRowView::BindCraft(Brask::Reactive::IReactivePropertyObserver& observer) {
    ITraderWindowItemViewModel& row = *_viewModel;
    // A locked row's craft is not followed, so there is nothing to subscribe to.
    if (row.IsLocked()) return;
    observer.Subscribe(row.CurrentState(), this, [this](const State& state) { UpdateState(state); });
    observer.Subscribe(row.Progress(), this, [this](const float& done) { ViewBindings::SetFill(_progressBar.Get(), done); });
    observer.Subscribe(row.TimeLeft(), this,
                       [this](const std::string& left) { ViewBindings::SetText(_progressText.Get(), left); });
}

void TraderRowView::DrawRequiredItems(Brask::Reactive::IReactivePropertyObserver& observer, const char* missingViewError) {
    const ITraderWindowItemViewModel::Cells& cells = _viewModel->RequiredItemsViewModels();
    // The lambda captures by reference, so it is valid only while this call runs.
    ViewBindings::Draw(_requiredItemsViews, cells.size(), _requiredItemPrototype, _requiredItemsHolder.Get(),
                       missingViewError,
                       [&](FindableCraftItemView& view, size_t i) {
                           // A null cell has nothing to bind; returning false tells Draw so.
                           if (cells[i] == nullptr) return false;
                           view.Init(cells[i], observer);
                           return true;
                       });
}

// Sets each paired object on every call, so the result does not depend on the state shown before:
// InProgress turns its own object on and the other two off. The locked object is not in the pairs;
// BindRow alone sets it.
void TraderRowView::UpdateState(State state) {
    for (const auto& [shownIn, object] : _states) ViewBindings::SetActive(object.Get(), shownIn == state);
}

void TraderRowView::HandleStartClick() {
    // A tap before a view model is bound does nothing.
    if (_viewModel != nullptr) _viewModel->HandleStartButtonClick();
}

void TraderRowView::HandleSkipClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipButtonClick();
}

void TraderRowView::HandleClaimClick() {
    // The claim rebuilds the window's rows and rebinds this view: the view model is held through the call.
    std::shared_ptr<ITraderWindowItemViewModel> viewModel = _viewModel;
    if (viewModel == nullptr) return;
    Engine::Image* icon = ProductIcon();
    // A missing icon becomes a null transform, and no flight destination is given; the view
    // model's interface allows both.
    viewModel->HandleClaimButtonClick(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr, nullptr);
}

void TraderRowView::OnEnable() {
    ViewBindings::Listen(_startButton, this, &TraderRowView::HandleStartClick, true);
    ViewBindings::Listen(_skipButton, this, &TraderRowView::HandleSkipClick, true);
    ViewBindings::Listen(_claimButton, this, &TraderRowView::HandleClaimClick, true);
}

// Mirrors OnEnable line by line: the last argument turns listening on or off. A button added there
// needs its line here too, or its handler would stay attached to a disabled row.
void TraderRowView::OnDisable() {
    ViewBindings::Listen(_startButton, this, &TraderRowView::HandleStartClick, false);
    ViewBindings::Listen(_skipButton, this, &TraderRowView::HandleSkipClick, false);
    ViewBindings::Listen(_claimButton, this, &TraderRowView::HandleClaimClick, false);
}

}  // namespace Tundralis::UI
