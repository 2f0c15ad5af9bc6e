#pragma once

#include <cstdint>

#include "items/ItemId.h"

namespace Tundralis {

// A workshop's craft record, read-only.
class ICraftingItem {
public:
    virtual ~ICraftingItem() = default;

    virtual Tundralis::ItemId ItemId() const = 0;
    virtual std::int64_t CraftDoneTime() const = 0;  // Unix seconds
    virtual int Count() const = 0;
    // The time is up; held in memory only.
    virtual bool IsCrafted() const = 0;
};

}  // namespace Tundralis
