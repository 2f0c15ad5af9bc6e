#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "upgrades/UpgradableObjectId.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class IItemSource;
class IItemsForAd;
class IRewardedVideos;
class InventoryModel;
class ItemsSettings;
class TimeModel;
class UpgradableObjectsModel;
namespace Gameplay {
class CharacterInteractionModel;
}
namespace UI {
class FlyingResourcesFacadeModel;
}
}  // namespace Tundralis

namespace Tundralis {

// What the upgrade window of an upgradable object and its sections work with.
// The objects model and the inventory are needed; without the others no
// advert is offered, nothing flies, no find, skip or get-more window opens and
// the player counts as away until an interaction starts.
struct UpgradeObjectWindowContext {
    UpgradableObjectsModel* objects = nullptr;
    InventoryModel* inventory = nullptr;
    const ItemsSettings* items = nullptr;
    TimeModel* time = nullptr;
    Gameplay::CharacterInteractionModel* interaction = nullptr;
    IRewardedVideos* adverts = nullptr;
    const IItemsForAd* itemsForAd = nullptr;
    UI::FlyingResourcesFacadeModel* flights = nullptr;
    IItemSource* itemSource = nullptr;
    Brask::UICore::UIModel* ui = nullptr;
    // The remote UseFallbackForUIVideoPlayer.
    bool disableVideo = false;
    // The UI facade's get-more-items window (the items, the advert placement).
    std::function<void(const std::vector<ItemTypeAmountPair>&, const std::string&)> showGetMoreItems;
    // The skip-time window over the object's upgrade.
    std::function<void(UpgradableObjectId)> showSkip;
};

}  // namespace Tundralis
