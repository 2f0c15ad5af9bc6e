/*
 * Connects the trader window to its view model. Init registers the view model, subscribes Redraw
 * to the row list and then sets up the stat view and the header. Every new list passes through
 * Redraw, which works on the same vector of row views.
 */
#include "hud/traders/BaseLevelUpgradesTraderWindow.h"

#include <utility>

#include "hud/anim/StatViewAnimationController.h"
#include "hud/traders/BaseLevelUpgradeItemView.h"
#include "hud/traders/IBaseLevelUpgradeItemViewModel.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "items/views/IStatViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void BaseLevelUpgradesTraderWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_statView", _statView);
    ReadWindowFields(fields, "_titleLabel", "_itemViewPrototype");
}

void BaseLevelUpgradesTraderWindow::Init(std::shared_ptr<IBaseLevelUpgradesTraderWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Tested on the member after the registration, because the argument has been moved from.
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->ItemsViewModels(), this, [this](const ITraderWindowViewModel::Items& rows) { Redraw(rows); });
    if (StatViewAnimationController* stat = _statView.Get()) stat->Init(_viewModel->StatViewModel(), *this);
    ShowHeader(*_viewModel);
}

void BaseLevelUpgradesTraderWindow::Redraw(const ITraderWindowViewModel::Items& rows) {
    // Only an upgrade row with its product cell is bound and drawn.
    const auto upgradeWithProduct = [](const ITraderWindowItemViewModel& row) {
        // A row that found no recipe has a null product view model and drops out here. The same
        // test serves as both conditions of DrawRows.
        return dynamic_cast<const IBaseLevelUpgradeItemViewModel*>(&row) != nullptr && row.ResultingItemViewModel() != nullptr;
    };
    DrawRows(_instantiatedItems, rows, "[BaseLevelUpgradesTraderWindow] The row prototype has no BaseLevelUpgradeItemView",
             upgradeWithProduct, upgradeWithProduct);
}

void BaseLevelUpgradesTraderWindow::HandleBackClick() {
    // The stat view is shut down before the shared handler closes the window.
    if (StatViewAnimationController* stat = _statView.Get()) stat->DeInit();
    TraderWindowBase::HandleBackClick();
}

}  // namespace Tundralis::UI
