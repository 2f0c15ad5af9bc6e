#include "hud/crafters/BigCrafterScreen.h"

#include <any>
#include <memory>

#include "crafting/ICrafterNPC.h"
#include "hud/crafters/BigCrafterWindow.h"
#include "hud/crafters/BigCrafterWindowViewModel.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "platform/core/Object.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

void RegisterBigCrafterScreen() {
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel&, const UIFacadeRequest& request) {
        ICrafterNPC* const* crafter = std::any_cast<ICrafterNPC*>(&request.arguments);
        CrafterWindowContext c = CrafterWindowContext::Of(models);
        if (crafter == nullptr || *crafter == nullptr || c.ui == nullptr) return;
        // The crafter is a scene object: one destroyed before the window is made opens nothing.
        Engine::Ref<ICrafterNPC> bigCrafter(*crafter);
        c.ui->ShowWindow<BigCrafterWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop, [c, bigCrafter](BigCrafterWindow* window) {
            if (const ICrafterNPC* live = bigCrafter.Get()) window->Init(std::make_shared<BigCrafterWindowViewModel>(c, *live));
        });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<BigCrafterWindow>();
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::BigCrafter, std::move(opener));
}

}  // namespace Tundralis::UI
