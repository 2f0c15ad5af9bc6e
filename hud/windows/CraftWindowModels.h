#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"

namespace Tundralis {
class CraftModel;
class CraftSettings;
class HapticModel;
class IItemSource;
class IItemsForAd;
class IItemsPanelFlights;
class IModelsHolder;
class IRewardedVideos;
class ISkipTimeWindows;
class InventoryModel;
class ItemBackgroundSettings;
class ItemsSettings;
class TimeModel;
namespace Gameplay {
class CharacterInteractionModel;
}
}  // namespace Tundralis

namespace Tundralis::UI {

// The models every craft window (a station's world window, a crafter's) works
// with, found once in the gameplay holder. The craft model and the inventory
// are needed; without the others no advert is offered, nothing flies, no skip
// or get-more window opens and the player counts as away until an
// interaction starts.
struct CraftWindowModels {
    CraftModel* crafts = nullptr;
    InventoryModel* inventory = nullptr;
    const ItemsSettings* items = nullptr;
    const CraftSettings* recipes = nullptr;
    const ItemBackgroundSettings* backgrounds = nullptr;
    TimeModel* time = nullptr;
    Gameplay::CharacterInteractionModel* interaction = nullptr;
    IRewardedVideos* adverts = nullptr;
    IItemsForAd* itemsForAd = nullptr;
    IItemsPanelFlights* flights = nullptr;
    IItemSource* itemSource = nullptr;
    ISkipTimeWindows* skipWindows = nullptr;
    HapticModel* haptics = nullptr;
    // The UI facade's get-more-items window (the items with the amounts to reach, the placement).
    std::function<void(const std::vector<ItemTypeAmountPair>&, const std::string&)> showGetMoreItems;

    static CraftWindowModels Of(IModelsHolder& models);
};

}  // namespace Tundralis::UI
