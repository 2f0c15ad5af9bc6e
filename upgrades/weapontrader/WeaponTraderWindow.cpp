/*
 * Binds a trader view model's reactive properties to the window's widgets. Init subscribes and may
 * ask for the upgrade tab; after that a toggle tap only tells the view model which tab is wanted,
 * and the redraw comes back through the subscriptions. The rifle selector is redrawn by hand after
 * each step instead. Row views are kept in _items and bound again for each new list, and button
 * listeners live from OnEnable to OnDisable.
 */
#include "upgrades/weapontrader/WeaponTraderWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/anim/StatViewAnimationController.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "platform/core/Color.h"
#include "platform/core/FieldReader.h"
#include "upgrades/weapontrader/IWeaponTraderWindowItemViewModel.h"
#include "upgrades/weapontrader/WeaponTraderWindowItemView.h"
#include "upgrades/windows/WeaponTraderItemFlightDestination.h"

namespace Tundralis::UI {

namespace {
// Adds or removes one click listener and skips a button that is not there. Both directions name
// the listener by the same owner and method.
template <typename B>
void WeaponTraderListen(const Engine::Ref<B>& button, WeaponTraderWindow* owner, void (WeaponTraderWindow::*method)(), bool add) {
    B* live = button.Get();
    if (live == nullptr) return;
    if (add)
        live->onClick().AddListener({owner, method});
    else
        live->onClick().RemoveListener({owner, method});
}
}  // namespace

void WeaponTraderWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_picture", _picture);
    fields.Reference("_headerBackground", _headerBackground);
    _buyHeaderSprite = fields.String("_buyHeaderSprite");
    _upgradeHeaderSprite = fields.String("_upgradeHeaderSprite");
    fields.Reference("_title", _title);
    fields.Reference("_combatStatAnimationController", _combatStatAnimationController);
    fields.Reference("_sniperContent", _sniperContent);
    fields.Reference("_sniperImage", _sniperImage);
    fields.Reference("_sniperName", _sniperName);
    fields.Reference("_previousSniperButton", _previousSniperButton);
    fields.Reference("_nextSniperButton", _nextSniperButton);
    fields.Reference("_newSniperNotification", _newSniperNotification);
    fields.Reference("_itemsHolder", _itemsHolder);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_noContentText", _noContentText);
    fields.Reference("_tabToggleGroup", _tabToggleGroup);
    fields.Reference("_buyToggle", _buyToggle);
    fields.Reference("_upgradeToggle", _upgradeToggle);
    fields.Reference("_upgradeArrow", _upgradeArrow);
    fields.Reference("_newUpgradeNotification", _newUpgradeNotification);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_backgroundBackButton", _backgroundBackButton);
    fields.Reference("_claimFlightDestination", _claimFlightDestination);
}

void WeaponTraderWindow::Init(std::shared_ptr<IWeaponTraderWindowViewModel> viewModel) {
    // Has to come first: the handlers subscribed below read _viewModel, not the argument, which
    // has been moved from here.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    IWeaponTraderWindowViewModel& vm = *_viewModel;
    Subscribe(vm.ItemsViewModels(), this, [this](const ITraderWindowViewModel::Items& rows) { RedrawItems(rows); });
    Subscribe(vm.IsBuyTab(), this, [this](const bool& isBuyTab) { UpdateTabs(isBuyTab); });
    Subscribe(vm.ShowUpgradeArrow(), this, [this](const bool& shown) { ViewBindings::SetActive(_upgradeArrow.Get(), shown); });
    Subscribe(vm.ShowNewUpgradeNotification(), this, [this](const bool& shown) { UpdateNotification(shown); });
    Subscribe(vm.ShowNewSniperNotification(), this,
              [this](const bool& shown) { ViewBindings::SetActive(_newSniperNotification.Get(), shown); });
    ViewBindings::SetSprite(_picture.Get(), vm.Picture());
    // Stands after the subscriptions, so the window is already listening when the tab changes.
    // With no rows the window moves to the upgrade tab; with three rows it stays where it is
    // unless the upgrade arrow is shown.
    if (vm.ItemsViewModels()->Value().empty() || vm.ShowUpgradeArrow()->Value()) vm.SwitchTab(false);
}

void WeaponTraderWindow::UpdateTabs(bool isBuyTab) {
    if (_viewModel == nullptr) return;
    if (Engine::Text* title = _title.Get()) {
        title->SetText(_viewModel->TitleText());
        title->SetColor(isBuyTab ? Engine::Color(0, 0, 0, 1) : Engine::Color(1, 1, 1, 1));
    }
    ViewBindings::SetSprite(_headerBackground.Get(), isBuyTab ? _buyHeaderSprite : _upgradeHeaderSprite);
    // The stat view model is asked for again on each tab update, and this window is the observer
    // that the controller binds it to.
    if (StatViewAnimationController* stat = _combatStatAnimationController.Get())
        if (auto statViewModel = _viewModel->CombatStatViewModel()) stat->Init(std::move(statViewModel), *this);
    RefreshSniperContent();
    // Keeps the toggles in step with the view model even when the tab changed without a tap, as it
    // can in Init.
    if (Brask::UICore::UITogglesGroup* group = _tabToggleGroup.Get())
        group->SetActiveToggle(isBuyTab ? _buyToggle.Get() : _upgradeToggle.Get());
}

void WeaponTraderWindow::RefreshSniperContent() {
    const SniperRifleSettings* rifle = _viewModel != nullptr ? _viewModel->GetSelectedSniperRifleSettings() : nullptr;
    // A rifle is non-null only if there is a view model, so the second test can use _viewModel
    // without a check. While hidden, the selector keeps its last name and picture.
    const bool shown = rifle != nullptr && !_viewModel->IsBuyTab()->Value();
    if (shown) {
        ViewBindings::SetText(_sniperName.Get(), rifle->NameSingular());
        ViewBindings::SetSprite(_sniperImage.Get(), rifle->ShowcaseIcon());
    }
    ViewBindings::SetActive(_sniperContent.Get(), shown);
}

void WeaponTraderWindow::UpdateNotification(bool shown) {
    // The arrow takes the badge's place: with shown true and the arrow up, the badge stays hidden.
    // The arrow is read at the moment the badge property reports.
    const bool arrow = _viewModel != nullptr && _viewModel->ShowUpgradeArrow()->Value();
    ViewBindings::SetActive(_newUpgradeNotification.Get(), shown && !arrow);
}

void WeaponTraderWindow::RedrawItems(const ITraderWindowViewModel::Items& rows) {
    // The list does not say which tab it belongs to, so the text for an empty one is chosen by the
    // view model's current tab.
    const bool buyTab = _viewModel != nullptr && _viewModel->IsBuyTab()->Value();
    if (Engine::Text* empty = _noContentText.Get()) {
        empty->GetGameObject()->SetActive(rows.empty());
        if (rows.empty()) empty->SetText(buyTab ? NothingToTrade : NothingToUpgrade);
    }
    ViewBindings::Grow(_items, rows.size(), _itemPrototype, _itemsHolder.Get(),
                       "[WeaponTraderWindow] The row prototype has no WeaponTraderWindowItemView");
    // Walks the views and not the rows, so that spare views get hidden. With five views and three
    // rows, views 3 and 4 get a null row and are switched off.
    for (size_t i = 0; i < _items.size(); ++i) {
        WeaponTraderWindowItemView* view = _items[i].Get();
        if (view == nullptr) continue;
        // A row of another kind fails the cast and is treated like a missing one, so its view is
        // hidden.
        auto row = i < rows.size() ? std::dynamic_pointer_cast<IWeaponTraderWindowItemViewModel>(rows[i]) : nullptr;
        if (row != nullptr) view->Init(row, *this, _claimFlightDestination.Get());
        // A row without a resulting item is bound but not shown. Binding comes before activation,
        // so a view is not switched on with its former offer.
        view->GetGameObject()->SetActive(row != nullptr && row->ResultingItemViewModel() != nullptr);
    }
}

void WeaponTraderWindow::HandleBuyToggle() {
    if (_viewModel != nullptr) _viewModel->SwitchTab(true);
}

void WeaponTraderWindow::HandleUpgradeToggle() {
    if (_viewModel != nullptr) _viewModel->SwitchTab(false);
}

void WeaponTraderWindow::HandleBackClick() {
    // Both back buttons end here. The stat controller is released before the view model handles
    // the tap.
    if (StatViewAnimationController* stat = _combatStatAnimationController.Get()) stat->DeInit();
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

void WeaponTraderWindow::HandlePreviousSniper() {
    if (_viewModel == nullptr) return;
    _viewModel->SelectPreviousSniper();
    // None of the window's subscriptions redraws the selector when the rifle changes on the same
    // tab, so the settings are read again once the view model has moved.
    RefreshSniperContent();
}

void WeaponTraderWindow::HandleNextSniper() {
    if (_viewModel == nullptr) return;
    _viewModel->SelectNextSniper();
    RefreshSniperContent();
}

// One list serves both adding and removing, so a button added here is also released in OnDisable.
void WeaponTraderWindow::ListenAll(bool add) {
    WeaponTraderListen(_buyToggle, this, &WeaponTraderWindow::HandleBuyToggle, add);
    WeaponTraderListen(_upgradeToggle, this, &WeaponTraderWindow::HandleUpgradeToggle, add);
    WeaponTraderListen(_backButton, this, &WeaponTraderWindow::HandleBackClick, add);
    WeaponTraderListen(_backgroundBackButton, this, &WeaponTraderWindow::HandleBackClick, add);
    WeaponTraderListen(_previousSniperButton, this, &WeaponTraderWindow::HandlePreviousSniper, add);
    WeaponTraderListen(_nextSniperButton, this, &WeaponTraderWindow::HandleNextSniper, add);
}

void WeaponTraderWindow::OnEnable() {
    Window::OnEnable();
    ListenAll(true);
}

void WeaponTraderWindow::OnDisable() {
    // The reverse of OnEnable: the window's own listeners go first, then the base is disabled.
    ListenAll(false);
    Window::OnDisable();
}

}  // namespace Tundralis::UI
