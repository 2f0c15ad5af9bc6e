/*
 * Registers the facade's way of opening the crafter window and of telling whether one is present.
 * The request carries the crafter as a pointer; both callbacks look up what they need from the
 * models on each call and keep no state.
 */
#include "hud/crafters/CrafterScreen.h"

#include <any>
#include <memory>

#include "crafting/ICrafterNPC.h"
#include "hud/crafters/CrafterWindow.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/CrafterWindowViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

void RegisterCrafterScreen() {
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel&, const UIFacadeRequest& request) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // match is exact: the argument must be stored as ICrafterNPC*, and one stored as
        // MultiCrafter* opens nothing.
        ICrafterNPC* const* crafter = std::any_cast<ICrafterNPC*>(&request.arguments);
        CrafterWindowContext c = CrafterWindowContext::Of(models);
        if (crafter == nullptr || *crafter == nullptr || c.ui == nullptr) return;
        // Built with the window: the rows follow the crafts from the moment it opens.
        auto viewModel = std::make_shared<CrafterWindowViewModel>(c, **crafter);
        c.ui->ShowWindow<CrafterWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                        [viewModel](CrafterWindow* window) { window->Init(viewModel); });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        // Asks by window type only, so a window opened for another crafter also counts.
        return ui != nullptr && ui->HasWindow<CrafterWindow>();
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::Crafter, std::move(opener));
}

}  // namespace Tundralis::UI
