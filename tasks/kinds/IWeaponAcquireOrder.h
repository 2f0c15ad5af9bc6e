#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// The order in which the player first acquired each weapon (the weapon
// trader's model implements it).
class IWeaponAcquireOrder {
public:
    virtual ~IWeaponAcquireOrder() = default;
    // 0, 1, 2, ... in acquiring order; -1 for a weapon never acquired.
    virtual int GetWeaponAcquireIndex(ItemId weapon) const = 0;
};

}  // namespace Tundralis
