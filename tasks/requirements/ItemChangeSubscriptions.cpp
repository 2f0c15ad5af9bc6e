/*
 * Links item handlers to the inventory and flying-item events and keeps both subscriptions as
 * members, so a single Reset ends them together.
 */
#include "tasks/requirements/ItemChangeSubscriptions.h"

#include <string>
#include <utility>

#include "crafting/IFlyingResources.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::Gameplay::Tasks {

void ItemChangeSubscriptions::Subscribe(InventoryModel* inventory, IFlyingResources* flying,
                                        std::function<void(ItemId)> onChanged) {
    // Each event gets its own copy of the handler, so one missing model does not affect the other.
    Subscribe(inventory, flying, onChanged, onChanged);
}

void ItemChangeSubscriptions::Subscribe(InventoryModel* inventory, IFlyingResources* flying,
                                        std::function<void(ItemId)> onItemChanged,
                                        std::function<void(ItemId)> onPendingResourcesChanged) {
    // The event's extra arguments are dropped and only the item id is passed on. Whatever the
    // handler refers to must stay valid while the subscription lasts.
    if (inventory != nullptr)
        _itemChanged = Engine::Subscription(
            inventory->ItemChanged,
            [handler = std::move(onItemChanged)](ItemId id, int, const std::string&) { handler(id); });
    if (flying != nullptr)
        _pendingChanged =
            Engine::Subscription(flying->PendingResourceCountChanged(),
                                 [handler = std::move(onPendingResourcesChanged)](ItemId id, int) { handler(id); });
}

void ItemChangeSubscriptions::Reset() {
    _itemChanged.Reset();
    _pendingChanged.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
