#pragma once

#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {

// Items already in the inventory whose icons are still flying to the HUD.
class IFlyingResources {
public:
    virtual ~IFlyingResources() = default;

    // 0 when none is in flight.
    virtual int GetPendingResources(ItemId id) const = 0;
    // (item, change of its in-flight amount).
    virtual Engine::Event<ItemId, int>& PendingResourceCountChanged() = 0;
    // Registers `count` of the item as in flight until its icons arrive.
    virtual void ScheduleFlight(ItemId id, int count) = 0;
    // Ends every running flight at once and clears the pending amounts.
    virtual void ForceFinishFlight() = 0;
};

}  // namespace Tundralis
