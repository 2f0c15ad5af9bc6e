#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class IItemSource;
class IItemsForAd;
class IModelsHolder;
class IRewardedVideos;
class InventoryModel;
class ItemsSettings;
class TimeModel;
namespace Gameplay {
class CharacterInteractionModel;
}
namespace UI {
class FlyingResourcesFacadeModel;
}
}  // namespace Tundralis

namespace Tundralis {

// What every object upgrade window (upgradable and timed state-changeable
// objects) and its sections work with. Without the optional ones no advert is
// offered, nothing flies, no find or get-more window opens and the player
// counts as away until an interaction starts.
struct ObjectWindowCollaborators {
    InventoryModel* inventory = nullptr;
    const ItemsSettings* items = nullptr;
    TimeModel* time = nullptr;
    Gameplay::CharacterInteractionModel* interaction = nullptr;
    IRewardedVideos* adverts = nullptr;
    const IItemsForAd* itemsForAd = nullptr;
    UI::FlyingResourcesFacadeModel* flights = nullptr;
    IItemSource* itemSource = nullptr;
    Brask::UICore::UIModel* ui = nullptr;
    // The UI facade's get-more-items window (the items, the advert placement).
    std::function<void(const std::vector<ItemTypeAmountPair>&, const std::string&)> showGetMoreItems;

    // Each found in the holder by what it implements; the get-more window through the UI facade.
    void FillFrom(IModelsHolder& models, Brask::UICore::UIModel* facade);
};

}  // namespace Tundralis
