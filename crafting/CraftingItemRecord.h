#pragma once

#include <cstdint>

#include "items/ItemId.h"

namespace Tundralis {

// One workshop's running or finished craft.
struct CraftingItemRecord {
    ItemId itemId = ItemId::Undefined;
    int count = 0;
    std::int64_t craftDoneTime = 0;  // Unix seconds
    bool IsCrafted = false;          // the craft's time has run out
};

}  // namespace Tundralis
