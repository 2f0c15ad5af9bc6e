#pragma once

#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/CrafterType.h"
#include "crafting/IWorkshopInfo.h"

namespace Engine {
class ScriptableObject;
}

namespace Tundralis {

// A crafter NPC: who it is and the workshops it offers, in display order.
// The notices' tap on a virtual workshop opens its crafter window.
class ICrafterNPC {
public:
    virtual ~ICrafterNPC() = default;

    virtual Tundralis::CrafterId CrafterId() const = 0;
    virtual Tundralis::CrafterType CrafterType() const = 0;
    // The NPC's display asset (an NpcSettings); lookups meet on the very same asset. Null when none is set.
    virtual const Engine::ScriptableObject* NpcSettings() const = 0;
    virtual const std::vector<const IWorkshopInfo*>& WorkshopsInfo() const = 0;
};

}  // namespace Tundralis
