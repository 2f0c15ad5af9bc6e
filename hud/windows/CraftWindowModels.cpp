/*
 * Gathers the models a craft window needs from the holder into one struct of plain pointers, so
 * that a window's code does not search the holder itself. The struct owns none of them: the models
 * have to outlive each copy of it.
 */
#include "hud/windows/CraftWindowModels.h"

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "hud/HolderModels.h"
#include "hud/IItemsForAd.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "player/character/CharacterInteractionModel.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/device/HapticModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"

namespace Tundralis::UI {

CraftWindowModels CraftWindowModels::Of(IModelsHolder& models) {
    CraftWindowModels c;
    c.crafts = FindHolderModel<CraftModel>(models);
    c.inventory = FindHolderModel<InventoryModel>(models);
    // The three settings objects are reached through the settings model, so without it items,
    // recipes and backgrounds all stay null together.
    if (const SettingsModel* settings = FindHolderModel<SettingsModel>(models)) {
        c.items = settings->Local().Items<ItemsSettings>();
        c.recipes = settings->Local().Craft<CraftSettings>();
        c.backgrounds = settings->Local().ItemBackground<ItemBackgroundSettings>();
    }
    c.time = FindHolderModel<TimeModel>(models);
    c.interaction = FindHolderModel<Gameplay::CharacterInteractionModel>(models);
    c.adverts = FindHolderModel<IRewardedVideos>(models);
    c.itemsForAd = FindHolderModel<IItemsForAd>(models);
    c.flights = FindHolderModel<IItemsPanelFlights>(models);
    c.itemSource = FindHolderModel<IItemSource>(models);
    c.skipWindows = FindHolderModel<ISkipTimeWindows>(models);
    c.haptics = FindHolderModel<HapticModel>(models);
    // Without a facade the function stays empty, and calling an empty std::function throws, so
    // callers have to test it first. The lambda keeps the facade pointer itself, not the holder,
    // and is copied along with the struct.
    if (UIFacadeModel* facade = FindHolderModel<UIFacadeModel>(models))
        c.showGetMoreItems = [facade](const std::vector<ItemTypeAmountPair>& items, const std::string& placement) {
            facade->ShowGetMoreItemsWindow(items, placement);
        };
    return c;
}

}  // namespace Tundralis::UI
