#include "hud/crafters/BigCrafterScreen.h"

#include <any>
#include <memory>

#include "crafting/ICrafterNPC.h"
#include "hud/crafters/BigCrafterWindow.h"
#include "hud/crafters/BigCrafterWindowViewModel.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

void RegisterBigCrafterScreen() {
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel&, const UIFacadeRequest& request) {
        ICrafterNPC* const* crafter = std::any_cast<ICrafterNPC*>(&request.arguments);
        CrafterWindowContext c = CrafterWindowContext::Of(models);
        if (crafter == nullptr || *crafter == nullptr || c.ui == nullptr) return;
        // Made with the request: it reads the crafter (a scene object) only here, so a crafter gone before
        // the window is created still leaves a window that shows its rows and closes.
        auto viewModel = std::make_shared<BigCrafterWindowViewModel>(c, **crafter);
        c.ui->ShowWindow<BigCrafterWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                           [viewModel](BigCrafterWindow* window) { window->Init(viewModel); });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<BigCrafterWindow>();
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::BigCrafter, std::move(opener));
}

}  // namespace Tundralis::UI
