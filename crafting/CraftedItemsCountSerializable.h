#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// How many of an item the workshops have crafted, as saved under "Crafted_".
struct CraftedItemsCountSerializable {
    ItemId _itemId = ItemId::Undefined;
    int _count = 0;
};

}  // namespace Tundralis
