#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// The renewable items model (fuel), as its refill timer is read.
class IRenewableItems {
public:
    virtual ~IRenewableItems() = default;

    // The amount is at or above the item's maximum.
    virtual bool IsMaxed(ItemId item) const = 0;
    // Seconds until the item is full again.
    virtual float GetTimeToFull(ItemId item) const = 0;
};

}  // namespace Tundralis
