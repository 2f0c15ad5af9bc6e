/*
 * Makes the weapon trader window known to the UI facade. The view types are registered under their
 * names, then an opener with one callback to show the window and one to ask for it is handed over.
 * A show request carries the trader in its arguments; the window gets a new view model made from
 * that trader and a freshly gathered context.
 */
#include "upgrades/weapontrader/WeaponTraderScreen.h"

#include <any>
#include <memory>

#include "crafting/ICrafterNPC.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "platform/core/TypeRegistry.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/weapontrader/WeaponTraderContext.h"
#include "upgrades/weapontrader/WeaponTraderWindow.h"
#include "upgrades/weapontrader/WeaponTraderWindowItemView.h"
#include "upgrades/weapontrader/WeaponTraderWindowViewModel.h"
#include "upgrades/windows/CraftBonusItemView.h"
#include "upgrades/windows/WeaponTraderItemFlightDestination.h"

namespace Tundralis::UI {

void RegisterWeaponTraderScreen(Engine::TypeRegistry& types) {
    types.Register<CraftBonusItemView>("Tundralis.UI.CraftBonusItemView");
    types.Register<WeaponTraderItemFlightDestination>("Tundralis.UI.WeaponTraderItemFlightDestination");
    types.Register<WeaponTraderWindowItemView>("Tundralis.UI.WeaponTraderWindowItemView");
    types.Register<WeaponTraderWindow>("Tundralis.UI.WeaponTraderWindow");
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel&, const UIFacadeRequest& request) {
        // The pointer form of any_cast gives null instead of throwing. It matches only an argument
        // stored as exactly ICrafterNPC*, so a pointer to a derived class has to be converted
        // before it is put into the request.
        ICrafterNPC* const* crafter = std::any_cast<ICrafterNPC*>(&request.arguments);
        WeaponTraderContext c = WeaponTraderContext::Of(models);
        if (crafter == nullptr || *crafter == nullptr || c.ui == nullptr) return;
        // Copied out of the request, so the window callback, which captures it by value, does not
        // depend on how long the request lives.
        const ICrafterNPC* trader = *crafter;
        // Built when the window is: the offers are read at opening.
        c.ui->ShowWindow<WeaponTraderWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop, [c, trader](WeaponTraderWindow* window) {
            window->Init(std::make_shared<WeaponTraderWindowViewModel>(c, *trader));
        });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<WeaponTraderWindow>();
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::WeaponTrader, std::move(opener));
}

}  // namespace Tundralis::UI
