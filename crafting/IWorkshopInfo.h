#pragma once

#include "crafting/WorkshopId.h"

namespace Tundralis {

// One entry of a crafter NPC's workshop list.
class IWorkshopInfo {
public:
    virtual ~IWorkshopInfo() = default;
    virtual Tundralis::WorkshopId WorkshopId() const = 0;
};

}  // namespace Tundralis
