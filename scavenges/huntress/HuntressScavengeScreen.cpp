/*
 * Registers with the UI facade how the huntress scavenge window is opened and how to tell that it
 * is already there. Opening takes the huntress from the request, gathers the models from the
 * holder, builds a view model over her delivery and hands it to the window once the UI has one.
 * Until the registration has run, the facade has no opener from here.
 */
#include "scavenges/huntress/HuntressScavengeScreen.h"

#include <any>
#include <memory>

#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "platform/core/Log.h"
#include "scavenges/huntress/HuntressNpc.h"
#include "scavenges/huntress/HuntressScavengeModel.h"
#include "scavenges/huntress/HuntressScavengeWindow.h"
#include "scavenges/huntress/HuntressScavengeWindowContext.h"
#include "scavenges/huntress/HuntressScavengeWindowViewModel.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

void RegisterHuntressScavengeScreen() {
    UI::UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UI::UIFacadeModel&, const UI::UIFacadeRequest& request) {
        // The pointer form of `any_cast` gives null on a mismatch instead of throwing. The stored
        // type must be exactly `HuntressNpc*`; a pointer to const would not match.
        Gameplay::HuntressNpc* const* huntress = std::any_cast<Gameplay::HuntressNpc*>(&request.arguments);
        HuntressScavengeWindowContext context = HuntressScavengeWindowContext::Of(models);
        auto* scavenges = UI::FindHolderModel<HuntressScavengeModel>(models);
        // Checked before anything is built, since `*context.ui`, `*scavenges` and the huntress are
        // all used below without another test.
        if (huntress == nullptr || *huntress == nullptr || context.ui == nullptr || context.deliveries == nullptr ||
            scavenges == nullptr) {
            Engine::Log::Warning("[UIFacadeModel] HuntressScavengeWindow not opened: no huntress, huntress model, deliveries or UI");
            return;
        }
        auto viewModel = std::make_shared<HuntressScavengeWindowViewModel>(context, *scavenges, (*huntress)->DeliverableId());
        context.ui->ShowWindow<HuntressScavengeWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                       [viewModel](HuntressScavengeWindow* window) {
                                                           // The lambda holds its own `shared_ptr`, so the view
                                                           // model lives until the window is ready, even after
                                                           // `show` has returned.
                                                           if (window != nullptr) window->Init(viewModel);
                                                       });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = HuntressScavengeWindowContext::Of(models).ui;
        // Without a UI model no window can be open, so the answer is false.
        return ui != nullptr && ui->HasWindow<HuntressScavengeWindow>();
    };
    UI::UIFacadeModel::RegisterScreen(UI::UIFacadeScreen::HuntressScavenge, std::move(opener));
}

}  // namespace Tundralis
