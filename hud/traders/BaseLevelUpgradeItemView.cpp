#include "hud/traders/BaseLevelUpgradeItemView.h"

#include <algorithm>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/traders/BaseLevelUpgradeCraftItemView.h"
#include "hud/traders/IBaseLevelUpgradeItemViewModel.h"
#include "hud/windows/CraftItemView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void BaseLevelUpgradeItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_resultingItem", _resultingItem);
    fields.Reference("_newUpgradeNotification", _newUpgradeNotification);
    fields.Reference("_maxLevelText", _maxLevelText);
    _requiredItemPrototype = fields.TemplateRef("_requiredItemPrototype");
    fields.Reference("_requiredItemsHolder", _requiredItemsHolder);
    fields.Reference("_progressText", _progressText);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_startButton", _startButton);
    fields.Reference("_startButtonLabel", _startButtonLabel);
    fields.Reference("_startButtonImage", _startButtonImage);
    fields.Reference("_upgradeArrow", _upgradeArrow);
    fields.Reference("_skipButton", _skipButton);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_focusButton", _focusButton);
    fields.Reference("_notStartedState", _notStartedState);
    fields.Reference("_inProgressState", _inProgressState);
    fields.Reference("_completedState", _completedState);
    fields.Reference("_lockedState", _lockedState);
    fields.Reference("_background", _background);
    _defaultColor = fields.ColorValue("_defaultColor", _defaultColor);
    _claimColor = fields.ColorValue("_claimColor", _claimColor);
}

void BaseLevelUpgradeItemView::Init(std::shared_ptr<ITraderWindowItemViewModel> viewModel,
                                    Brask::Reactive::IReactivePropertyObserver& observer) {
    if (_states.empty())
        _states = {{State::Idle, _notStartedState}, {State::InProgress, _inProgressState}, {State::Completed, _completedState}};
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ITraderWindowItemViewModel& row = *_viewModel;
    ViewBindings::SetActive(_lockedState.Get(), row.IsLocked());
    UpdateState(row.CurrentState()->Value());
    if (auto* upgrade = dynamic_cast<IBaseLevelUpgradeItemViewModel*>(_viewModel.get())) {
        observer.Subscribe(upgrade->StartButtonLabel(), this,
                           [this](const std::string& label) { ViewBindings::SetText(_startButtonLabel.Get(), label); });
        observer.Subscribe(upgrade->ShowUpgradeArrow(), this, [this](const bool& shown) { ViewBindings::SetActive(_upgradeArrow.Get(), shown); });
        observer.Subscribe(upgrade->ShowNewUpgradeNotification(), this,
                           [this](const bool& shown) { ViewBindings::SetActive(_newUpgradeNotification.Get(), shown); });
        observer.Subscribe(upgrade->IsMaxLevelReached(), this, [this](const bool& reached) { UpdateMaxLevel(reached); });
    }
    if (!row.IsLocked()) {
        observer.Subscribe(row.CurrentState(), this, [this](const State& state) { UpdateState(state); });
        observer.Subscribe(row.Progress(), this, [this](const float& done) { ViewBindings::SetFill(_progressBar.Get(), done); });
        observer.Subscribe(row.TimeLeft(), this, [this](const std::string& left) { ViewBindings::SetText(_progressText.Get(), left); });
    }
    if (BaseLevelUpgradeCraftItemView* cell = _resultingItem.Get()) cell->Init(row.ResultingItemViewModel(), observer);
    DrawRequiredItems(observer);
}

void BaseLevelUpgradeItemView::UpdateState(State state) {
    for (const auto& [shownIn, object] : _states) ViewBindings::SetActive(object.Get(), shownIn == state);
    if (Engine::Image* background = _background.Get())
        background->SetColor(state == State::Completed ? _claimColor : _defaultColor);
}

void BaseLevelUpgradeItemView::UpdateMaxLevel(bool reached) {
    ViewBindings::SetActive(_maxLevelText.Get(), reached);
    ViewBindings::SetActive(_startButton.Get(), !reached);
    if (Engine::RectTransform* holder = _requiredItemsHolder.Get()) ViewBindings::SetActive(holder->GetGameObject(), !reached);
}

void BaseLevelUpgradeItemView::DrawRequiredItems(Brask::Reactive::IReactivePropertyObserver& observer) {
    const ITraderWindowItemViewModel::Cells& cells = _viewModel->RequiredItemsViewModels();
    for (const auto& view : _requiredItemsViews)
        if (CraftItemView* live = view.Get()) live->GetGameObject()->SetActive(false);
    ViewBindings::Grow(_requiredItemsViews, cells.size(), _requiredItemPrototype, _requiredItemsHolder.Get(),
         "[BaseLevelUpgradeItemView] The required item prototype has no CraftItemView");
    const size_t drawn = std::min(cells.size(), _requiredItemsViews.size());
    for (size_t i = 0; i < drawn; ++i) {
        CraftItemView* view = _requiredItemsViews[i].Get();
        if (view == nullptr) continue;
        view->Init(cells[i], observer);
        view->GetGameObject()->SetActive(true);
    }
}

void BaseLevelUpgradeItemView::HandleStartClick() {
    if (_viewModel != nullptr) _viewModel->HandleStartButtonClick();
}

void BaseLevelUpgradeItemView::HandleSkipClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipButtonClick();
}

void BaseLevelUpgradeItemView::HandleClaimClick() {
    if (_viewModel == nullptr) return;
    // The claimed upgrade flies from the product cell's icon.
    BaseLevelUpgradeCraftItemView* cell = _resultingItem.Get();
    Engine::Image* icon = cell != nullptr ? cell->Icon() : nullptr;
    _viewModel->HandleClaimButtonClick(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr, nullptr);
}

void BaseLevelUpgradeItemView::HandleFocusClick() {
    if (auto* upgrade = dynamic_cast<IBaseLevelUpgradeItemViewModel*>(_viewModel.get())) upgrade->HandleFocusButtonClick();
}

void BaseLevelUpgradeItemView::OnEnable() {
    ViewBindings::Listen(_startButton, this, &BaseLevelUpgradeItemView::HandleStartClick, true);
    ViewBindings::Listen(_skipButton, this, &BaseLevelUpgradeItemView::HandleSkipClick, true);
    ViewBindings::Listen(_claimButton, this, &BaseLevelUpgradeItemView::HandleClaimClick, true);
    ViewBindings::Listen(_focusButton, this, &BaseLevelUpgradeItemView::HandleFocusClick, true);
}

void BaseLevelUpgradeItemView::OnDisable() {
    ViewBindings::Listen(_startButton, this, &BaseLevelUpgradeItemView::HandleStartClick, false);
    ViewBindings::Listen(_skipButton, this, &BaseLevelUpgradeItemView::HandleSkipClick, false);
    ViewBindings::Listen(_claimButton, this, &BaseLevelUpgradeItemView::HandleClaimClick, false);
    ViewBindings::Listen(_focusButton, this, &BaseLevelUpgradeItemView::HandleFocusClick, false);
}

}  // namespace Tundralis::UI
