/*
 * Registers two callbacks for one facade screen: one opens the trader window for the crafter in
 * the request, the other reports whether that window is already present. Nothing opens if the
 * crafter or the UI model is absent.
 */
#include "upgrades/windows/BaseLevelUpgradesTraderScreen.h"

#include <any>
#include <memory>

#include "crafting/ICrafterNPC.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/traders/BaseLevelUpgradesTraderWindow.h"
#include "hud/windows/SharedWorldWindows.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/windows/BaseLevelUpgradesTraderWindowViewModel.h"

namespace Tundralis {

void RegisterBaseLevelUpgradesTraderScreen() {
    UI::UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UI::UIFacadeModel&, const UI::UIFacadeRequest& request) {
        // The pointer form of any_cast yields null instead of throwing. The type must match
        // exactly, so callers have to store an ICrafterNPC*, not a pointer to a derived class.
        ICrafterNPC* const* crafter = std::any_cast<ICrafterNPC*>(&request.arguments);
        BaseLevelUpgradesTraderWindowContext c = BaseLevelUpgradesTraderWindowContext::Of(models);
        if (crafter == nullptr || *crafter == nullptr || c.ui == nullptr) return;
        // Built with the window: the rows follow the crafts from the moment it opens.
        auto viewModel = std::make_shared<BaseLevelUpgradesTraderWindowViewModel>(c, **crafter);
        // The callback owns a share of the view model, which keeps it alive until Init receives
        // it.
        c.ui->ShowWindow<UI::BaseLevelUpgradesTraderWindow>(
            Brask::UICore::ShowInHierarchyStrategy::OnTop,
            [viewModel](UI::BaseLevelUpgradesTraderWindow* window) { window->Init(viewModel); });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<UI::BaseLevelUpgradesTraderWindow>();
    };
    UI::UIFacadeModel::RegisterScreen(UI::UIFacadeScreen::BaseLevelUpgradesTrader, std::move(opener));
}

}  // namespace Tundralis
