#pragma once

namespace Tundralis {

// The production-available marker of a scene workshop, found in the scene
// object registry by its WorkshopId (registered under this interface). The
// gathering drives the tool workbenches' markers through it.
class IWorkshopAvailability {
public:
    virtual ~IWorkshopAvailability() = default;

    // Whether the workshop may start new crafts.
    virtual void SetProductionAvailability(bool isAvailable) = 0;
};

}  // namespace Tundralis
