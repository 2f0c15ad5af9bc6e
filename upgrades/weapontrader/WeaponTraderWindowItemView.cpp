/*
 * Draws one trader offer and passes its taps to the view model. Init can run many times on the
 * same view, since the window reuses its rows: it swaps the view model, paints what is fixed for
 * the offer, subscribes to what changes and fills either the requirement cells or the bonus cells.
 * Subscriptions go through the observer handed in, which is the window. The click handlers work
 * with the view model and flight target left by the last Init.
 */
#include "upgrades/weapontrader/WeaponTraderWindowItemView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/windows/CraftItemView.h"
#include "hud/windows/FindableCraftItemView.h"
#include "hud/windows/EquipmentCraftItemView.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "hud/windows/IEquipmentCraftItemViewModel.h"
#include "platform/core/FieldReader.h"
#include "upgrades/weapontrader/IWeaponTraderWindowItemViewModel.h"
#include "upgrades/windows/CraftBonusItemView.h"
#include "upgrades/windows/ICraftBonusItemViewModel.h"

namespace Tundralis::UI {

void WeaponTraderWindowItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_background", _background);
    // Colours and button sprites are kept for both kinds of offer, because one view may show a
    // normal offer and later a special one.
    _defaultBgColor = fields.ColorValue("_defaultBgColor");
    _specialBgColor = fields.ColorValue("_specialBgColor");
    _claimBgColor = fields.ColorValue("_claimBgColor");
    fields.Reference("_startButton", _startButton);
    fields.Reference("_startButtonLabel", _startButtonLabel);
    _defaultStartButtonBg = fields.String("_defaultStartButtonBg");
    _specialStartButtonBg = fields.String("_specialStartButtonBg");
    fields.Reference("_skipButton", _skipButton);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_progressValue", _progressValue);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_notStartedState", _notStartedState);
    fields.Reference("_inProgressState", _inProgressState);
    fields.Reference("_completedState", _completedState);
    fields.Reference("_lockedState", _lockedState);
    fields.Reference("_upgradeArrow", _upgradeArrow);
    fields.Reference("_newUpgradeNotification", _newUpgradeNotification);
    fields.Reference("_maxLevelReachedText", _maxLevelReachedText);
    fields.Reference("_resultingItem", _resultingItem);
    fields.Reference("_requiredItemsHolder", _requiredItemsHolder);
    _requiredItemPrototype = fields.TemplateRef("_requiredItemPrototype");
    fields.Reference("_bonusItemsHolder", _bonusItemsHolder);
    _bonusItemPrototype = fields.TemplateRef("_bonusItemPrototype");
}

void WeaponTraderWindowItemView::Init(std::shared_ptr<IWeaponTraderWindowItemViewModel> viewModel,
                                      Brask::Reactive::IReactivePropertyObserver& observer,
                                      IResourcesFlightDestination* flightDestination) {
    // Built on the first Init from the references that ReadFields filled, and kept for later ones,
    // so the fields have to be read before. The locked object is left out because a lock is shown
    // alongside a state, not instead of one.
    if (_states.empty())
        _states = {{State::Idle, _notStartedState}, {State::InProgress, _inProgressState}, {State::Completed, _completedState}};
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _flightDestination = flightDestination;
    // With a null view model the widgets keep their last look, though the view model and the
    // flight target have already been replaced.
    if (_viewModel == nullptr) return;
    IWeaponTraderWindowItemViewModel& vm = *_viewModel;
    const bool special = vm.IsSpecialOffer();
    if (Engine::Image* background = _background.Get()) background->SetColor(special ? _specialBgColor : _defaultBgColor);
    ViewBindings::SetText(_startButtonLabel.Get(), vm.TradeButtonText());
    // The sprite belongs to an Image on the button's own object; a button without one is left as
    // it is.
    if (Brask::UICore::UIButton* start = _startButton.Get())
        if (auto* face = start->GetComponent<Engine::Image>())
            ViewBindings::SetSprite(face, special ? _specialStartButtonBg : _defaultStartButtonBg);
    ViewBindings::SetActive(_lockedState.Get(), vm.IsLocked());
    // Drawn directly as well as through the subscription below, because a locked row does not
    // subscribe to its state and would otherwise show that of the offer bound before.
    UpdateState(vm.CurrentState()->Value());
    observer.Subscribe(vm.ShowUpgradeArrow(), this, [this](const bool& shown) { ViewBindings::SetActive(_upgradeArrow.Get(), shown); });
    observer.Subscribe(vm.ShowNewUpgradeNotification(), this,
                       [this](const bool& shown) { ViewBindings::SetActive(_newUpgradeNotification.Get(), shown); });
    // A locked row keeps the state it showed when it was bound.
    if (!vm.IsLocked()) {
        observer.Subscribe(vm.CurrentState(), this, [this](const State& state) { UpdateState(state); });
        observer.Subscribe(vm.Progress(), this, [this](const float& done) { ViewBindings::SetFill(_progressBar.Get(), done); });
        observer.Subscribe(vm.TimeLeft(), this,
                           [this](const std::string& left) { ViewBindings::SetText(_progressValue.Get(), left); });
    }
    // The product view takes equipment cells only; a cell of another kind fails the cast and the
    // product view is not touched.
    if (EquipmentCraftItemView* product = _resultingItem.Get())
        if (auto cell = std::dynamic_pointer_cast<IEquipmentCraftItemViewModel>(vm.ResultingItemViewModel()))
            product->Init(std::move(cell), observer);
    // Cells of both kinds are hidden before any are filled, since the view may have shown another
    // offer. After one with four requirements, an offer with two would otherwise leave the last
    // two on view.
    for (const auto& view : _requiredItemsViews)
        if (view.Get() != nullptr) view->GetGameObject()->SetActive(false);
    for (const auto& view : _bonusItemsViews)
        if (view.Get() != nullptr) view->GetGameObject()->SetActive(false);
    if (special) {
        if (_requiredItemsHolder.Get() != nullptr) _requiredItemsHolder->GetGameObject()->SetActive(false);
        if (_bonusItemsHolder.Get() != nullptr) _bonusItemsHolder->GetGameObject()->SetActive(true);
        const auto& cells = vm.BonusItemsViewModels();
        ViewBindings::Grow(_bonusItemsViews, cells.size(), _bonusItemPrototype, _bonusItemsHolder.Get(),
                           "[WeaponTraderWindowItemView] The bonus item prototype has no CraftBonusItemView");
        // The pool can be longer than the list after a bigger offer, and the second bound keeps
        // the index inside the pool whatever Grow has added. A null view or cell leaves its place
        // hidden.
        for (size_t i = 0; i < cells.size() && i < _bonusItemsViews.size(); ++i) {
            CraftBonusItemView* view = _bonusItemsViews[i].Get();
            if (view == nullptr || cells[i] == nullptr) continue;
            view->Init(*cells[i]);
            view->GetGameObject()->SetActive(true);
        }
    } else {
        if (_bonusItemsHolder.Get() != nullptr) _bonusItemsHolder->GetGameObject()->SetActive(false);
        if (_requiredItemsHolder.Get() != nullptr) _requiredItemsHolder->GetGameObject()->SetActive(true);
        const auto& cells = vm.RequiredItemsViewModels();
        ViewBindings::Grow(_requiredItemsViews, cells.size(), _requiredItemPrototype, _requiredItemsHolder.Get(),
                           "[WeaponTraderWindowItemView] The required item prototype has no FindableCraftItemView");
        for (size_t i = 0; i < cells.size() && i < _requiredItemsViews.size(); ++i) {
            FindableCraftItemView* view = _requiredItemsViews[i].Get();
            if (view == nullptr || cells[i] == nullptr) continue;
            // Unlike a bonus cell, a requirement cell is given shared ownership of its view model
            // and the observer, so it can go on following changes after this call.
            view->Init(cells[i], observer);
            view->GetGameObject()->SetActive(true);
        }
    }
    // A special offer's requirement holder stays hidden whatever the level.
    observer.Subscribe(vm.IsMaxLevelReached(), this, [this, special](const bool& maxed) {
        ViewBindings::SetActive(_maxLevelReachedText.Get(), maxed);
        ViewBindings::SetActive(_startButton.Get(), !maxed);
        // The branch above shows the holder without looking at the level, and this line settles
        // it. Only maxed false with special false shows it; either one being true hides it.
        if (_requiredItemsHolder.Get() != nullptr) _requiredItemsHolder->GetGameObject()->SetActive(!maxed && !special);
    });
}

void WeaponTraderWindowItemView::UpdateState(State state) {
    // Compares each table entry with the state, so InProgress gives off, on, off. Before the first
    // Init the table is empty and nothing is switched.
    for (const auto& [shownIn, object] : _states) ViewBindings::SetActive(object.Get(), shownIn == state);
    if (_viewModel == nullptr) return;
    // Completed wins over the kind of offer: a special offer waiting to be claimed has the claim
    // colour, and gets its special colour back if the state changes again.
    if (Engine::Image* background = _background.Get())
        background->SetColor(state == State::Completed      ? _claimBgColor
                             : _viewModel->IsSpecialOffer() ? _specialBgColor
                                                            : _defaultBgColor);
}

// Null if the product view, its icon or the icon's rect transform is missing. The claim and
// special purchase handlers pass that null on unchanged.
Engine::RectTransform* WeaponTraderWindowItemView::ResultingIcon() const {
    const EquipmentCraftItemView* cell = _resultingItem.Get();
    Engine::Image* icon = cell != nullptr ? cell->Icon() : nullptr;
    return icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr;
}

// Each tap holds the view model through the call: the rebuilt list rebinds this view while it runs.
void WeaponTraderWindowItemView::HandleStartClick() {
    std::shared_ptr<IWeaponTraderWindowItemViewModel> viewModel = _viewModel;
    if (viewModel == nullptr) return;
    if (!viewModel->IsSpecialOffer()) {
        viewModel->HandleStartButtonClick();
        return;
    }
    std::vector<Engine::RectTransform*> bonusIcons;
    for (const auto& view : _bonusItemsViews) {
        Engine::Image* icon = view.Get() != nullptr ? view->BonusItemIcon() : nullptr;
        // A missing icon is added as null and not skipped, so that entry i still belongs to bonus
        // cell i. The whole pool is walked, hidden spares included: with three views and two
        // bonuses three entries go out, and the first two are the bound ones.
        bonusIcons.push_back(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr);
    }
    // The arguments are worked out before the call begins, so binding this view again during it
    // does not change the icon or target already passed.
    viewModel->HandleSpecialPurchase(ResultingIcon(), _flightDestination, bonusIcons);
}

void WeaponTraderWindowItemView::HandleSkipClick() {
    std::shared_ptr<IWeaponTraderWindowItemViewModel> viewModel = _viewModel;
    if (viewModel != nullptr) viewModel->HandleSkipButtonClick();
}

void WeaponTraderWindowItemView::HandleClaimClick() {
    std::shared_ptr<IWeaponTraderWindowItemViewModel> viewModel = _viewModel;
    if (viewModel != nullptr) viewModel->HandleClaimButtonClick(ResultingIcon(), _flightDestination);
}

void WeaponTraderWindowItemView::OnEnable() {
    // Listeners follow the enabled state and not Init. The handlers look up _viewModel at each
    // tap, so a reused row reaches its new offer without another listener being added.
    ViewBindings::Listen(_startButton, this, &WeaponTraderWindowItemView::HandleStartClick, true);
    ViewBindings::Listen(_skipButton, this, &WeaponTraderWindowItemView::HandleSkipClick, true);
    ViewBindings::Listen(_claimButton, this, &WeaponTraderWindowItemView::HandleClaimClick, true);
}

void WeaponTraderWindowItemView::OnDisable() {
    // Undoes OnEnable pair by pair; a listener missed here would still be attached when the next
    // OnEnable adds it again.
    ViewBindings::Listen(_startButton, this, &WeaponTraderWindowItemView::HandleStartClick, false);
    ViewBindings::Listen(_skipButton, this, &WeaponTraderWindowItemView::HandleSkipClick, false);
    ViewBindings::Listen(_claimButton, this, &WeaponTraderWindowItemView::HandleClaimClick, false);
}

}  // namespace Tundralis::UI
