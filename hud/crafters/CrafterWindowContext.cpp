#include "hud/crafters/CrafterWindowContext.h"

#include "composition/session/IGameplaySessionTasks.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "hud/HolderModels.h"
#include "hud/ICrafterWindows.h"
#include "hud/IItemSource.h"
#include "hud/IItemsPanelFlights.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "player/character/CharacterInteractionModel.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/device/HapticModel.h"
#include "shop/IItemsForAd.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/TaskSettings.h"
#include "upgrades/ISkipTimeWindows.h"

namespace Tundralis::UI {

CrafterWindowContext CrafterWindowContext::Of(IModelsHolder& models) {
    CrafterWindowContext c;
    c.ui = SharedWorldWindows::UIModelOf(models);
    c.crafts = FindHolderModel<CraftModel>(models);
    c.inventory = FindHolderModel<InventoryModel>(models);
    const SettingsModel* settings = FindHolderModel<SettingsModel>(models);
    if (settings != nullptr) {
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
    c.crafterWindows = FindHolderModel<ICrafterWindows>(models);
    if (UIFacadeModel* facade = FindHolderModel<UIFacadeModel>(models))
        c.showGetMoreItems = [facade](const std::vector<ItemTypeAmountPair>& items, const std::string& placement) {
            facade->ShowGetMoreItemsWindow(items, placement);
        };
    const IGameplaySessionTasks* session = FindHolderModel<IGameplaySessionTasks>(models);
    if (settings != nullptr) {
        c.latestReachedTaskNumber = [settings, session] {
            const std::string latest = session != nullptr ? session->LatestReachedTaskGuid() : std::string();
            return latest.empty() ? settings->GetAbsoluteLastTaskNumber() + 1 : settings->GetAbsoluteTaskNumber(latest);
        };
        c.taskNumber = [settings](const Engine::ScriptableObject* task) {
            return settings->GetAbsoluteTaskNumber(dynamic_cast<const Gameplay::Tasks::TaskSettings*>(task));
        };
    }
    return c;
}

}  // namespace Tundralis::UI
