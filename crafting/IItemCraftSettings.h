#pragma once

#include <vector>

#include "crafting/ItemCraftRequirement.h"
#include "crafting/WorkshopId.h"
#include "items/ItemId.h"

namespace Tundralis {

// The recipe that produces one item, as story tasks read it.
class IItemCraftSettings {
public:
    virtual ~IItemCraftSettings() = default;

    virtual ItemId Product() const = 0;
    virtual WorkshopId Workshop() const = 0;
    // The ingredients in recipe order.
    virtual const std::vector<ItemCraftRequirement>& Items() const = 0;
    // True for the recipes of the big crafter, which follow its own queue rule.
    virtual bool IsBigCrafterCraft() const = 0;
};

}  // namespace Tundralis
