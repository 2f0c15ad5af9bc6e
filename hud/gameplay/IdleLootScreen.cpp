/*
 * Gathers the models of a gameplay state into one IdleLootUiContext and gives the UI facade an
 * opener for the idle-loot window. When the screen is requested, the opener builds a fresh
 * context, checks it and initialises the window with a view model made from it. The context's own
 * show callback goes back through the facade, so it ends in the same opener.
 */
#include "hud/gameplay/IdleLootScreen.h"

#include <memory>

#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/idleloot/IdleLootWindow.h"
#include "crafting/idleloot/IdleLootWindowViewModel.h"
#include "hud/HolderModels.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Log.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

// Null when the state has no UI adapter or the adapter has no UI model, so callers check the
// result before using it.
Brask::UICore::UIModel* UiOf(IModelsHolder& models) {
    auto* adapter = models.Get<UIModelPersistentAdapter>(true);
    return adapter != nullptr ? adapter->GetUIModel() : nullptr;
}

}  // namespace

IdleLootUiContext MakeIdleLootUiContext(IModelsHolder& models) {
    IdleLootUiContext context;
    context.idleLoot = models.Get<IdleLootModel>(true);
    // Without a settings model, items and backgrounds stay as the new context had them.
    if (auto* settings = models.Get<SettingsModel>(true)) {
        context.items = settings->Local().Items<ItemsSettings>();
        context.backgrounds = settings->Local().ItemBackground<ItemBackgroundSettings>();
    }
    context.time = models.Get<TimeModel>(true);
    context.flights = FindHolderModel<IItemsPanelFlights>(models);
    UIFacadeModel* facade = models.Get<UIFacadeModel>(true);
    context.skipWindows = facade;
    context.interactionStarted = FindHolderModel<Gameplay::IInteractionStartedSource>(models);
    context.interactionEnded = FindHolderModel<Gameplay::IInteractionEndedSource>(models);
    context.store = FindHolderModel<IStoreBuyer>(models);
    // The callback is stored and runs later, so it keeps a Ref and asks it for the UI model at
    // each call instead of keeping the raw pointer.
    Engine::Ref<Brask::UICore::UIModel> ui(UiOf(models));
    context.hideIdleLootWindow = [ui] {
        if (Brask::UICore::UIModel* live = ui.Get()) live->HideWindow<IdleLootWindow>();
    };
    context.showIdleLootWindow = [facade] {
        if (facade != nullptr) facade->Show(UIFacadeScreen::IdleLoot);
    };
    return context;
}

void RegisterIdleLootScreen() {
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel&, const UIFacadeRequest&) {
        Brask::UICore::UIModel* ui = UiOf(models);
        IdleLootUiContext context = MakeIdleLootUiContext(models);
        // Checked before ShowWindow, so a state without idle loot gets a log line and no window,
        // rather than a window over a null model.
        if (ui == nullptr || context.idleLoot == nullptr) {
            Engine::Log::Warning("[UIFacadeModel] IdleLootWindow not opened: the state has no idle loot or no UI");
            return;
        }
        // The context is captured by value, so the callback does not depend on this lambda's
        // locals.
        ui->ShowWindow<IdleLootWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop, [context](IdleLootWindow* window) {
            if (window != nullptr) window->Init(std::make_shared<IdleLootWindowViewModel>(context));
        });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = UiOf(models);
        return ui != nullptr && ui->HasWindow<IdleLootWindow>();
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::IdleLoot, std::move(opener));
}

}  // namespace Tundralis::UI
