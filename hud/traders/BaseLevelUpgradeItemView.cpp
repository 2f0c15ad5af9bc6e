/*
 * Binds one upgrade row to its view model on top of the shared row. Init first lets the base bind,
 * then draws the current state, follows the upgrade's own properties and fills the product and
 * required cells. Later changes arrive through the subscriptions, while taps on the focus button
 * go straight to the view model.
 */
#include "hud/traders/BaseLevelUpgradeItemView.h"

#include <string>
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
    ReadRowFields(fields, "_progressText");
    fields.Reference("_startButtonLabel", _startButtonLabel);
    fields.Reference("_startButtonImage", _startButtonImage);
    fields.Reference("_upgradeArrow", _upgradeArrow);
    fields.Reference("_focusButton", _focusButton);
    fields.Reference("_background", _background);
    _defaultColor = fields.ColorValue("_defaultColor", _defaultColor);
    _claimColor = fields.ColorValue("_claimColor", _claimColor);
}

void BaseLevelUpgradeItemView::Init(std::shared_ptr<ITraderWindowItemViewModel> viewModel,
                                    Brask::Reactive::IReactivePropertyObserver& observer) {
    // A failed bind has to end here, because the next line dereferences ViewModel() without a
    // check.
    if (!BindRow(std::move(viewModel), observer)) return;
    ITraderWindowItemViewModel& row = *ViewModel();
    UpdateState(row.CurrentState()->Value());
    // The upgrade properties sit on a second interface beside the row's, so a cast reaches them. A
    // row without it still gets its state, craft and cells.
    if (auto* upgrade = dynamic_cast<IBaseLevelUpgradeItemViewModel*>(&row)) {
        observer.Subscribe(upgrade->StartButtonLabel(), this,
                           [this](const std::string& label) { ViewBindings::SetText(_startButtonLabel.Get(), label); });
        observer.Subscribe(upgrade->ShowUpgradeArrow(), this, [this](const bool& shown) { ViewBindings::SetActive(_upgradeArrow.Get(), shown); });
        observer.Subscribe(upgrade->ShowNewUpgradeNotification(), this,
                           [this](const bool& shown) { ViewBindings::SetActive(_newUpgradeNotification.Get(), shown); });
        observer.Subscribe(upgrade->IsMaxLevelReached(), this, [this](const bool& reached) { UpdateMaxLevel(reached); });
    }
    BindCraft(observer);
    if (BaseLevelUpgradeCraftItemView* cell = _resultingItem.Get()) cell->Init(row.ResultingItemViewModel(), observer);
    DrawRequiredItems(observer, "[BaseLevelUpgradeItemView] The required item prototype has no FindableCraftItemView");
}

// Every state but Completed sets the default colour, so the claim colour goes away again once the
// state moves on.
void BaseLevelUpgradeItemView::UpdateState(State state) {
    TraderRowView::UpdateState(state);
    if (Engine::Image* background = _background.Get())
        background->SetColor(state == State::Completed ? _claimColor : _defaultColor);
}

// At the top level the text takes the place of the start button and the required items. All three
// are set on both values, so false restores the row fully.
void BaseLevelUpgradeItemView::UpdateMaxLevel(bool reached) {
    ViewBindings::SetActive(_maxLevelText.Get(), reached);
    ViewBindings::SetActive(_startButton.Get(), !reached);
    if (Engine::RectTransform* holder = _requiredItemsHolder.Get()) ViewBindings::SetActive(holder->GetGameObject(), !reached);
}

// The icon lives inside the product cell, so callers must accept null when the template has no
// cell.
Engine::Image* BaseLevelUpgradeItemView::ProductIcon() const {
    BaseLevelUpgradeCraftItemView* cell = _resultingItem.Get();
    return cell != nullptr ? cell->Icon() : nullptr;
}

// The cast of a null view model is null too, so a tap before Init does nothing.
void BaseLevelUpgradeItemView::HandleFocusClick() {
    if (auto* upgrade = dynamic_cast<IBaseLevelUpgradeItemViewModel*>(ViewModel())) upgrade->HandleFocusButtonClick();
}

void BaseLevelUpgradeItemView::OnEnable() {
    TraderRowView::OnEnable();
    ViewBindings::Listen(_focusButton, this, &BaseLevelUpgradeItemView::HandleFocusClick, true);
}

// Must name the same button and handler as OnEnable, or the listener added there would stay
// registered on a disabled row.
void BaseLevelUpgradeItemView::OnDisable() {
    TraderRowView::OnDisable();
    ViewBindings::Listen(_focusButton, this, &BaseLevelUpgradeItemView::HandleFocusClick, false);
}

}  // namespace Tundralis::UI
