#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "hud/crafters/CrafterWindowContext.h"
#include "items/ItemId.h"
#include "items/views/ItemViewSettings.h"

namespace Tundralis {
class ICloudUploadRequester;
class IGameplaySessionTasks;
class IModelsHolder;
class IStoreBuyer;
class WeaponTraderModel;
}  // namespace Tundralis

namespace Tundralis::UI {

class IResourcesFlightDestination;

// What the weapon trader's window and rows work with besides the crafter
// windows' models: the item cells' settings, the trader's bookkeeping, the
// story, the store, the cloud upload and the flights to a window's own
// target. Without the trader model nothing is marked seen or acquired;
// without the story no task suggests an upgrade; without the store a
// special offer has no price and buys nothing.
struct WeaponTraderContext : CrafterWindowContext {
    ItemViewSettings views;
    WeaponTraderModel* weaponTrader = nullptr;
    const IGameplaySessionTasks* session = nullptr;
    IStoreBuyer* store = nullptr;
    ICloudUploadRequester* cloud = nullptr;
    // One flight of the item's icons from a world position to a window's target.
    std::function<void(ItemId, int, glm::vec3, IResourcesFlightDestination&)> flyToDestination;

    static WeaponTraderContext Of(IModelsHolder& models);
};

}  // namespace Tundralis::UI
