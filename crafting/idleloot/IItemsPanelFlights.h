#pragma once

#include <glm/glm.hpp>

#include "items/ItemId.h"

namespace Tundralis {

// Claim windows below the HUD send item icons flying to the HUD's items panel
// through it (the flying-resources facade implements it).
class IItemsPanelFlights {
public:
    virtual ~IItemsPanelFlights() = default;

    // From a world position of a UI element, one frame later; nothing without the HUD window.
    virtual void StartFlightToItemsPanel(ItemId id, int count, glm::vec3 origin, int maxIcons) = 0;
};

}  // namespace Tundralis
