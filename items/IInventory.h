#pragma once

#include <string>

#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"

namespace Tundralis {

// What features outside the items library change in the player's inventory.
// InventoryModel implements it; every change carries its source tag.
class IInventory {
public:
    virtual ~IInventory() = default;

    // Adds the amount (creating the item when needed) and reports the change.
    virtual void Add(ItemId id, int amount, const std::string& source) = 0;
    // Lowers the stored amount by the pair's amount and reports the change.
    virtual void Remove(const ItemTypeAmountPair& data, const std::string& source) = 0;
    // The counted amount held of the item; 0 when there is none.
    virtual int GetAmount(ItemId id) const = 0;
};

}  // namespace Tundralis
