/*
 * Connects the special-equipment window to the UI facade. Registration stores two callbacks: one
 * opens the window, the other tells whether it is already present. Opening gathers the models from
 * the holder into the view model's collaborators, builds the view model, and hands it to the
 * window once the UI has made it. Models that are not found stay null, and the view model works
 * with what is left.
 */
#include "shop/equipment/SpecialEquipmentsScreen.h"

#include <memory>
#include <utility>

#include "crafting/CraftSettings.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "items/IInventory.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "shop/equipment/SpecialEquipmentsRowView.h"
#include "shop/equipment/SpecialEquipmentsWindow.h"
#include "shop/equipment/SpecialEquipmentsWindowViewModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

void RegisterSpecialEquipmentsScreen(Engine::TypeRegistry& types) {
    types.Register<SpecialEquipmentsWindow>(SpecialEquipmentsWindow::kTypeName);
    types.Register<SpecialEquipmentsRowView>(SpecialEquipmentsRowView::kTypeName);
    UI::UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UI::UIFacadeModel&, const UI::UIFacadeRequest& request) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        if (ui == nullptr) {
            Engine::Log::Warning("[UIFacadeModel] SpecialEquipmentsWindow not opened: no UI");
            return;
        }
        // The pointer form of any_cast gives null instead of throwing when the arguments are empty
        // or hold another type. The match is exact: the caller must have stored an
        // IResourcesFlightDestination pointer, not a pointer to a derived class.
        UI::IResourcesFlightDestination* const* destination =
            std::any_cast<UI::IResourcesFlightDestination*>(&request.arguments);
        SpecialEquipmentsWindowViewModel::Collaborators c;
        c.store = UI::FindHolderModel<IStoreBuyer>(models);
        c.purchases = UI::FindHolderModel<IStorePurchases>(models);
        // Without the settings model both tables stay null, so rows show no icon or bonus items
        // and fall back to the item's id text for a name.
        if (const SettingsModel* settings = UI::FindHolderModel<SettingsModel>(models)) {
            c.items = settings->Local().Items<ItemsSettings>();
            c.recipes = settings->Local().Craft<CraftSettings>();
        }
        c.inventory = UI::FindHolderModel<IInventory>(models);
        // Persistent: it outlives the state and the window.
        if (auto* flights = UI::FindHolderModel<UI::FlyingResourcesFacadeModel>(models)) {
            c.flyToDestination = [flights](ItemId id, int count, glm::vec3 origin,
                                           UI::IResourcesFlightDestination& destination) {
                flights->StartFlightToCustomDestination(id, count, origin, destination);
            };
            c.flyToItemsPanel = [flights](ItemId id, int count, glm::vec3 origin, int maxIcons) {
                flights->StartFlightToItemsPanel(id, count, origin, maxIcons);
            };
        }
        c.destination = destination != nullptr ? *destination : nullptr;
        // The UI model is reached through a Ref at each call instead of the raw pointer, so a
        // close request that comes after the UI went does nothing.
        c.hideWindow = [live = Engine::Ref<Brask::UICore::UIModel>(ui)] {
            if (Brask::UICore::UIModel* model = live.Get()) model->HideWindow<SpecialEquipmentsWindow>();
        };
        // Built now: the window may be made after the button's HUD went.
        auto viewModel = std::make_shared<SpecialEquipmentsWindowViewModel>(std::move(c));
        // The callback's shared pointer keeps the view model alive until the window exists and
        // takes it over in Init.
        ui->ShowWindow<SpecialEquipmentsWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                [viewModel](SpecialEquipmentsWindow* window) {
                                                    if (window != nullptr) window->Init(viewModel);
                                                });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        // Without a UI the window counts as not open.
        return ui != nullptr && ui->HasWindow<SpecialEquipmentsWindow>();
    };
    // This comes last because the opener is moved away, so both callbacks must be set before it.
    UI::UIFacadeModel::RegisterScreen(UI::UIFacadeScreen::SpecialEquipments, std::move(opener));
}

}  // namespace Tundralis
