#pragma once

#include <string>
#include <vector>

#include "crafting/StoreProductName.h"
#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"

namespace Tundralis {

// One product of the special-equipment screen: the equipment the store
// grants, its price, whether it is owned, and the bonus items it comes with.
struct SpecialEquipmentsRow {
    StoreProductName product = StoreProductName::None;
    ItemId item = ItemId::Undefined;
    std::string name;
    std::string icon;
    std::string price;
    bool owned = false;
    std::vector<ItemTypeAmountPair> bonusItems;
};

}  // namespace Tundralis
