#pragma once

#include "crafting/WorkshopId.h"

namespace Tundralis {

// A workshop as the craft model keeps it: a scene workshop (PhysicalWorkshop)
// or one reached only through its crafter NPC (VirtualWorkshop).
class IWorkshop {
public:
    virtual ~IWorkshop() = default;

    virtual Tundralis::WorkshopId WorkshopId() const = 0;
    virtual bool IsVirtual() const = 0;
    // Brings the workshop to the player: the camera on a scene workshop, the crafter window of a virtual one.
    virtual void Show() = 0;
};

}  // namespace Tundralis
