#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// A recipe; the rewards only ask whether an item has one.
class IItemCraftSettings;

// The recipe book (the Craft entry of the local settings collection).
class ICraftSettings {
public:
    virtual ~ICraftSettings() = default;

    // The recipe that produces the item, or null; logged unless isNullExpected.
    virtual const IItemCraftSettings* Get(ItemId item, bool isNullExpected) const = 0;
};

}  // namespace Tundralis
