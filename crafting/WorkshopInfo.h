#pragma once

#include "crafting/WorkshopId.h"

namespace Tundralis {

class ICrafterNPC;
namespace Gameplay {
class ICameraFocusable;
}

// A workshop with its representation: the scene view of a physical
// workshop, or the crafter NPC of a virtual one.
struct WorkshopInfo {
    Tundralis::WorkshopId WorkshopId = Tundralis::WorkshopId::None;
    bool IsVirtual = false;
    Gameplay::ICameraFocusable* view = nullptr;  // physical workshops
    ICrafterNPC* crafterNPC = nullptr;           // virtual workshops
};

}  // namespace Tundralis
