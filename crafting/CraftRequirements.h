#pragma once

#include <vector>

#include "crafting/ItemCraftRequirement.h"

namespace Tundralis {

// A recipe's requirements per unit, split after loading into what a start takes
// and what the claim takes.
class CraftRequirements {
public:
    CraftRequirements() = default;
    explicit CraftRequirements(std::vector<ItemCraftRequirement> items) : _items(std::move(items)) { Split(); }

    const std::vector<ItemCraftRequirement>& AllItems() const { return _items; }
    const std::vector<ItemCraftRequirement>& InstantlyRequiredItems() const { return _instantlyRequiredItems; }
    const std::vector<ItemCraftRequirement>& ItemsToSpendOnClaim() const { return _itemsToSpendOnClaim; }

    // Rebuilds the two derived lists from the authored list, in its order.
    void Split();

private:
    std::vector<ItemCraftRequirement> _items;
    std::vector<ItemCraftRequirement> _instantlyRequiredItems;
    std::vector<ItemCraftRequirement> _itemsToSpendOnClaim;
};

}  // namespace Tundralis
