#pragma once

#include <functional>

#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IFlyingResources;
class InventoryModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// The two item events a task with item lines follows from its start: a
// change of the held amount and of the amount still flying to the HUD.
class ItemChangeSubscriptions {
public:
    // Either model may be missing; its event is then not followed.
    void Subscribe(InventoryModel* inventory, IFlyingResources* flying, std::function<void(ItemId)> onChanged);
    // The same with a handler for each event.
    void Subscribe(InventoryModel* inventory, IFlyingResources* flying, std::function<void(ItemId)> onItemChanged,
                   std::function<void(ItemId)> onPendingResourcesChanged);
    void Reset();

private:
    Engine::Subscription _itemChanged;
    Engine::Subscription _pendingChanged;
};

}  // namespace Tundralis::Gameplay::Tasks
