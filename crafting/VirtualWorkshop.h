#pragma once

#include "crafting/IWorkshop.h"
#include "crafting/WorkshopId.h"

namespace Tundralis {

class ICrafterNPC;
class ICrafterWindows;

// A workshop reached only through its crafter NPC.
class VirtualWorkshop final : public IWorkshop {
public:
    // The window opener may be missing (no UI facade in this state): Show then does nothing.
    VirtualWorkshop(Tundralis::WorkshopId id, ICrafterNPC& crafter, ICrafterWindows* windows)
        : CrafterNPC(&crafter), _id(id), _windows(windows) {}

    Tundralis::WorkshopId WorkshopId() const override { return _id; }
    bool IsVirtual() const override { return true; }
    // Opens its crafter NPC's crafter window.
    void Show() override;

    ICrafterNPC* CrafterNPC;

private:
    Tundralis::WorkshopId _id;
    ICrafterWindows* _windows;
};

}  // namespace Tundralis
