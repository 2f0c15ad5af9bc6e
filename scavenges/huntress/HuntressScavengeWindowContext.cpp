/*
 * Collects the models and settings the huntress window needs from one holder into a plain struct
 * of borrowed pointers. A missing model leaves its pointer null instead of stopping the search, so
 * each user tests what it needs.
 */
#include "scavenges/huntress/HuntressScavengeWindowContext.h"

#include "crafting/ISkipTimeWindows.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "crafting/views/IToastPresenter.h"
#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

HuntressScavengeWindowContext HuntressScavengeWindowContext::Of(IModelsHolder& models) {
    HuntressScavengeWindowContext c;
    c.models = &models;
    c.deliveries = UI::FindHolderModel<LootDeliveryGeneratorModel>(models);
    c.time = UI::FindHolderModel<TimeModel>(models);
    c.inventory = UI::FindHolderModel<InventoryModel>(models);
    c.settings = UI::FindHolderModel<SettingsModel>(models);
    // Both catalogues come from the local settings, so without a settings model they keep their
    // null defaults.
    if (c.settings != nullptr) {
        c.items = c.settings->Local().Items<ItemsSettings>();
        c.backgrounds = c.settings->Local().ItemBackground<ItemBackgroundSettings>();
    }
    c.flights = UI::FindHolderModel<IItemsPanelFlights>(models);
    c.facade = UI::FindHolderModel<UI::UIFacadeModel>(models);
    // The facade is also the object that opens the skip windows. The pointer converts to that
    // interface, and a null facade gives a null here as well.
    c.skipWindows = c.facade;
    c.toasts = UI::FindHolderModel<UI::IToastPresenter>(models);
    c.ui = UI::SharedWorldWindows::UIModelOf(models);
    return c;
}

}  // namespace Tundralis
