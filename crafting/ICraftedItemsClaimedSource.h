#pragma once

#include "crafting/WorkshopId.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {

// The craft model's word that crafted items were claimed: the workshop, the item and the count.
class ICraftedItemsClaimedSource {
public:
    virtual ~ICraftedItemsClaimedSource() = default;

    virtual Engine::Event<WorkshopId, ItemId, int>& CraftedItemsClaimed() = 0;
};

}  // namespace Tundralis
