#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "crafting/CraftingItemRecord.h"
#include "crafting/WorkshopId.h"

namespace Tundralis {

// The craft model's craft records, as the timers that announce them read them.
class ICraftTimers {
public:
    virtual ~ICraftTimers() = default;

    // Every workshop with a record, in the craft model's order.
    virtual std::vector<std::pair<WorkshopId, CraftingItemRecord>> GetAllCraftingItemRecords() const = 0;
    // None when the workshop has no record.
    virtual std::optional<CraftingItemRecord> GetCraftingItemRecord(WorkshopId workshop) const = 0;
};

}  // namespace Tundralis
