#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "upgrades/UpgradableObjectId.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class IItemSource;
class IItemsForAd;
class IRewardedVideos;
class IUpgradeAnalytics;
class InventoryModel;
class ItemsSettings;
class ScenesModel;
class TimeModel;
namespace Gameplay {
class CharacterInteractionModel;
}
namespace Gameplay::Expeditions {
class IExpeditionActivity;
}
namespace UI {
class FlyingResourcesFacadeModel;
}
}  // namespace Tundralis

namespace Tundralis {

// What the window of a timed state-changeable object and its sections work
// with. The inventory and the time model are needed; without the others no
// advert is offered, nothing flies, no analytics event is queued, no find,
// skip or get-more window opens and the player counts as away until an
// interaction starts. Without a routine starter the timer never runs.
struct StatefulObjectWindowContext {
    InventoryModel* inventory = nullptr;
    const ItemsSettings* items = nullptr;
    TimeModel* time = nullptr;
    Gameplay::CharacterInteractionModel* interaction = nullptr;
    IRewardedVideos* adverts = nullptr;
    const IItemsForAd* itemsForAd = nullptr;
    UI::FlyingResourcesFacadeModel* flights = nullptr;
    IItemSource* itemSource = nullptr;
    Brask::UICore::UIModel* ui = nullptr;
    IUpgradeAnalytics* analytics = nullptr;
    const Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
    const ScenesModel* scenes = nullptr;
    // The UI facade's get-more-items window (the items, the advert placement).
    std::function<void(const std::vector<ItemTypeAmountPair>&, const std::string&)> showGetMoreItems;
    // The skip-time window over the object's timer (its GUID text, its id).
    std::function<void(const std::string&, UpgradableObjectId)> showSkip;
    // The game's routine runner: runs the routine to its first yield.
    std::function<Engine::RoutineHandle(Engine::Routine)> startRoutine;
};

}  // namespace Tundralis
