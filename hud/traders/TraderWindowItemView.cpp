#include "hud/traders/TraderWindowItemView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/windows/CraftItemView.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void TraderWindowItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_resultingItem", _resultingItem);
    _requiredItemPrototype = fields.TemplateRef("_requiredItemPrototype");
    fields.Reference("_requiredItemsHolder", _requiredItemsHolder);
    fields.Reference("_startButton", _startButton);
    fields.Reference("_skipButton", _skipButton);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_progressValue", _progressValue);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_notStartedState", _notStartedState);
    fields.Reference("_inProgressState", _inProgressState);
    fields.Reference("_completedState", _completedState);
    fields.Reference("_lockedState", _lockedState);
}

void TraderWindowItemView::Init(std::shared_ptr<ITraderWindowItemViewModel> viewModel,
                                Brask::Reactive::IReactivePropertyObserver& observer) {
    if (_states.empty())
        _states = {{State::Idle, _notStartedState}, {State::InProgress, _inProgressState}, {State::Completed, _completedState}};
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ITraderWindowItemViewModel& vm = *_viewModel;
    ViewBindings::SetActive(_lockedState.Get(), vm.IsLocked());
    // A locked row keeps the state objects it showed.
    if (!vm.IsLocked()) {
        observer.Subscribe(vm.CurrentState(), this, [this](const State& state) { UpdateState(state); });
        observer.Subscribe(vm.Progress(), this, [this](const float& done) { ViewBindings::SetFill(_progressBar.Get(), done); });
        observer.Subscribe(vm.TimeLeft(), this,
                           [this](const std::string& left) { ViewBindings::SetText(_progressValue.Get(), left); });
    }
    if (CraftItemView* product = _resultingItem.Get(); product != nullptr && vm.ResultingItemViewModel() != nullptr)
        product->Init(vm.ResultingItemViewModel(), observer);
    DrawRequirements(observer);
}

void TraderWindowItemView::DrawRequirements(Brask::Reactive::IReactivePropertyObserver& observer) {
    const ITraderWindowItemViewModel::Cells& cells = _viewModel->RequiredItemsViewModels();
    ViewBindings::Grow(_requiredItemsViews, cells.size(), _requiredItemPrototype, _requiredItemsHolder.Get(),
                       "[TraderWindowItemView] The required item prototype has no CraftItemView");
    for (size_t i = 0; i < _requiredItemsViews.size(); ++i) {
        CraftItemView* view = _requiredItemsViews[i].Get();
        if (view == nullptr) continue;
        const bool used = i < cells.size() && cells[i] != nullptr;
        if (used) view->Init(cells[i], observer);
        view->GetGameObject()->SetActive(used);
    }
}

void TraderWindowItemView::UpdateState(State state) {
    for (const auto& [shownIn, object] : _states) ViewBindings::SetActive(object.Get(), shownIn == state);
}

void TraderWindowItemView::HandleStartClick() {
    if (_viewModel != nullptr) _viewModel->HandleStartButtonClick();
}

void TraderWindowItemView::HandleSkipClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipButtonClick();
}

void TraderWindowItemView::HandleClaimClick() {
    // The claim rebuilds the window's rows and rebinds this view: the view model is held through the call.
    std::shared_ptr<ITraderWindowItemViewModel> viewModel = _viewModel;
    if (viewModel == nullptr) return;
    CraftItemView* cell = _resultingItem.Get();
    Engine::Image* icon = cell != nullptr ? cell->Icon() : nullptr;
    viewModel->HandleClaimButtonClick(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr, nullptr);
}

void TraderWindowItemView::OnEnable() {
    ViewBindings::Listen(_startButton, this, &TraderWindowItemView::HandleStartClick, true);
    ViewBindings::Listen(_skipButton, this, &TraderWindowItemView::HandleSkipClick, true);
    ViewBindings::Listen(_claimButton, this, &TraderWindowItemView::HandleClaimClick, true);
}

void TraderWindowItemView::OnDisable() {
    ViewBindings::Listen(_startButton, this, &TraderWindowItemView::HandleStartClick, false);
    ViewBindings::Listen(_skipButton, this, &TraderWindowItemView::HandleSkipClick, false);
    ViewBindings::Listen(_claimButton, this, &TraderWindowItemView::HandleClaimClick, false);
}

}  // namespace Tundralis::UI
