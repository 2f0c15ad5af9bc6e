#pragma once

#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"

namespace Tundralis {

// The workshops a trader crafter has handed over, as saved under "TraderProgress_".
struct TraderProgressSerializable {
    CrafterId _crafterId = CrafterId::Unassigned;
    std::vector<WorkshopId> _tradedWorkshopIds;
};

}  // namespace Tundralis
