#pragma once

#include "items/ItemId.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis::UI {

// Where an icon of an item lands: the bar slot, a tool view, a window's target.
class IResourcesFlightDestination {
public:
    virtual ~IResourcesFlightDestination() = default;
    // Null when this destination does not show the item.
    virtual Engine::RectTransform* GetDestination(ItemId id) = 0;
};

}  // namespace Tundralis::UI
