/*
 * Registers the trader window's view types and plugs the Trader screen into the UI facade. A show
 * request carries the crafter in a std::any; the opener unpacks it, opens the window on top and
 * gives it a new view model. The other callback reports whether the UI model already has that
 * window.
 */
#include "hud/traders/TraderScreen.h"

#include <any>
#include <memory>

#include "crafting/ICrafterNPC.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/traders/TraderWindow.h"
#include "hud/traders/TraderWindowItemView.h"
#include "hud/traders/TraderWindowViewModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "platform/core/TypeRegistry.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

void RegisterTraderScreen(Engine::TypeRegistry& types) {
    types.Register<TraderWindowItemView>("Tundralis.UI.TraderWindowItemView");
    types.Register<TraderWindow>("Tundralis.UI.TraderWindow");
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel&, const UIFacadeRequest& request) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing. The
        // match is exact: the request must hold an ICrafterNPC*, not a pointer to a derived type.
        ICrafterNPC* const* crafter = std::any_cast<ICrafterNPC*>(&request.arguments);
        CrafterWindowContext c = CrafterWindowContext::Of(models);
        if (crafter == nullptr || *crafter == nullptr || c.ui == nullptr) return;
        // The context and this pointer are captured by value, as both are locals of this call. The
        // crafter itself must live until the window is initialised.
        const ICrafterNPC* trader = *crafter;
        // Built when the window is: the list is read at opening.
        c.ui->ShowWindow<TraderWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop, [c, trader](TraderWindow* window) {
            window->Init(std::make_shared<TraderWindowViewModel>(c, *trader));
        });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<TraderWindow>();
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::Trader, std::move(opener));
}

}  // namespace Tundralis::UI
