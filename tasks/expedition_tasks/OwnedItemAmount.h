#pragma once

#include "items/ItemId.h"

namespace Tundralis {
class InventoryModel;
}

namespace Tundralis::Gameplay::Tasks {

// How much of an item the player holds, as the expedition and huntress lines
// count it: for an equipment item the amount of its first held piece, for any
// other item the inventory's amount; 0 without an inventory or when nothing is held.
class OwnedItemAmount {
public:
    static int Of(const InventoryModel* inventory, ItemId item);
};

}  // namespace Tundralis::Gameplay::Tasks
