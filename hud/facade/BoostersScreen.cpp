/*
 * Registers the opener of the boosters screen with the UI facade: one callback shows the window,
 * the other tells whether the UI model already has it. Showing finds the UI and the idle loot
 * through the models holder, then builds the view model only when the window callback runs.
 * Nothing is kept here between calls.
 */
#include "hud/facade/BoostersScreen.h"

#include <memory>

#include "crafting/idleloot/BoostersWindow.h"
#include "crafting/idleloot/BoostersWindowViewModel.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "platform/core/Log.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

void RegisterBoostersScreen() {
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel&, const UIFacadeRequest&) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        IdleLootModel* idleLoot = models.Get<IdleLootModel>(true);
        // Both are required, while the store looked up below may be null and is handed on as it
        // is.
        if (ui == nullptr || idleLoot == nullptr) {
            Engine::Log::Warning("[UIFacadeModel] BoostersWindow not opened: the state has no idle loot or no UI");
            return;
        }
        const IStoreBuyer* store = FindHolderModel<IStoreBuyer>(models);
        // The view model's close callback can run long after this call, so it holds a Ref and asks
        // it for the UI model again; when that yields null, closing does nothing.
        Engine::Ref<Brask::UICore::UIModel> live(ui);
        ui->ShowWindow<BoostersWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                       [idleLoot, store, live](BoostersWindow* window) {
                                           if (window == nullptr) return;
                                           window->Init(std::make_shared<BoostersWindowViewModel>(*idleLoot, store, [live] {
                                               if (Brask::UICore::UIModel* model = live.Get()) model->HideWindow<BoostersWindow>();
                                           }));
                                       });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        // Without a UI model the answer is false.
        return ui != nullptr && ui->HasWindow<BoostersWindow>();
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::Boosters, std::move(opener));
}

}  // namespace Tundralis::UI
