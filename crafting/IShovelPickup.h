#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// The craft model's take of a shovel picked up in the world.
class IShovelPickup {
public:
    virtual ~IShovelPickup() = default;

    // True when the crafting took the shovel; false leaves it to be added as any other item.
    virtual bool PickupShovel(ItemId id) = 0;
};

}  // namespace Tundralis
