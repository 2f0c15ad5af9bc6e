#include "tasks/requirements/ItemChangeSubscriptions.h"

#include <string>
#include <utility>

#include "hud/IFlyingResources.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::Gameplay::Tasks {

void ItemChangeSubscriptions::Subscribe(InventoryModel* inventory, IFlyingResources* flying,
                                        std::function<void(ItemId)> onChanged) {
    if (inventory != nullptr)
        _itemChanged = Engine::Subscription(inventory->ItemChanged,
                                            [onChanged](ItemId id, int, const std::string&) { onChanged(id); });
    if (flying != nullptr)
        _pendingChanged = Engine::Subscription(flying->PendingResourceCountChanged(),
                                               [onChanged](ItemId id, int) { onChanged(id); });
}

void ItemChangeSubscriptions::Reset() {
    _itemChanged.Reset();
    _pendingChanged.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
