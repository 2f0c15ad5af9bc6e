#pragma once

#include "crafting/CrafterId.h"
#include "crafting/ItemCraftRequirement.h"
#include "crafting/WorkshopId.h"
#include "items/ItemId.h"

namespace Tundralis {

// What story task requirements ask of the running crafts.
class ICraftModel {
public:
    virtual ~ICraftModel() = default;

    // The count of the item in all running crafts.
    virtual int GetAmountCrafting(ItemId item) const = 0;
    // How much of the ingredient is still missing to craft `amount` of the item.
    virtual int GetAmountRemaining(const ItemCraftRequirement& ingredient, ItemId craftableItemId, int amount,
                                   bool isBigCrafterCraft) const = 0;
    // CrafterId::Unassigned when no crafter owns the workshop.
    virtual CrafterId GetCrafterId(WorkshopId workshop) const = 0;
};

}  // namespace Tundralis
