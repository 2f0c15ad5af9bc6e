#pragma once

namespace Tundralis {

// A crafting workshop of the scene, found in the scene object registry by its
// WorkshopId (registered under this interface).
class IWorkshop {
public:
    virtual ~IWorkshop() = default;

    // Whether the workshop may start new crafts.
    virtual void SetProductionAvailability(bool isAvailable) = 0;
};

}  // namespace Tundralis
