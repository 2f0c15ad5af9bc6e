#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// One ingredient of a recipe: the item and the count needed per crafted unit.
struct ItemCraftRequirement {
    ItemId Id{};
    int Amount = 0;
    bool SpendOnClaim = false;
};

}  // namespace Tundralis
