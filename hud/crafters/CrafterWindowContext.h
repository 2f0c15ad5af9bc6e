#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"

namespace Brask::UICore {
class UIModel;
}
namespace Engine {
class ScriptableObject;
}

namespace Tundralis {
class CraftModel;
class CraftSettings;
class HapticModel;
class ICrafterWindows;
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

// What the crafter windows work with. The craft model and the inventory are
// needed; without the others no advert is offered, nothing flies, no skip,
// get-more or crafter window opens and the player counts as away until an
// interaction starts.
struct CrafterWindowContext {
    Brask::UICore::UIModel* ui = nullptr;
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
    ICrafterWindows* crafterWindows = nullptr;
    // The UI facade's get-more-items window (the items with the amounts to reach, the placement).
    std::function<void(const std::vector<ItemTypeAmountPair>&, const std::string&)> showGetMoreItems;
    // The absolute story number of the latest reached task (the last one + 1 when none is reached) and of a
    // story task asset (-1 for none); without them no workshop counts as locked.
    std::function<int()> latestReachedTaskNumber;
    std::function<int(const Engine::ScriptableObject*)> taskNumber;

    static CrafterWindowContext Of(IModelsHolder& models);
};

}  // namespace Tundralis::UI
