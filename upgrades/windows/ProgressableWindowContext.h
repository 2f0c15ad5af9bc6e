#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "tasks/kinds/ProgressableId.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class IItemSource;
class IItemsForAd;
class IItemsPanelFlights;
class IRewardedVideos;
class InventoryModel;
class ItemsSettings;
class ProgressablesModel;
class ProgressablesSettings;
class TimeModel;
namespace Gameplay {
class CharacterInteractionModel;
}
}  // namespace Tundralis

namespace Tundralis {

// What the upgrade window of a progressable station and its sections work
// with. The progressables model and the inventory are needed; without the
// others no advert is offered, nothing flies, no skip, get-more or upgraded
// panel opens and the player counts as away until an interaction starts.
struct ProgressableWindowContext {
    ProgressablesModel* progressables = nullptr;
    InventoryModel* inventory = nullptr;
    const ItemsSettings* items = nullptr;
    TimeModel* time = nullptr;
    Gameplay::CharacterInteractionModel* interaction = nullptr;
    IRewardedVideos* adverts = nullptr;
    const IItemsForAd* itemsForAd = nullptr;
    IItemsPanelFlights* flights = nullptr;
    IItemSource* itemSource = nullptr;
    Brask::UICore::UIModel* ui = nullptr;
    std::function<void(const std::vector<ItemTypeAmountPair>&, const std::string&)> showGetMoreItems;
    std::function<void(ProgressableId)> showSkip;
    // The upgraded panel after a claim.
    std::function<void(ProgressableId)> showUpgradedPanel;
};

}  // namespace Tundralis
