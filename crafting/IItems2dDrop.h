#pragma once

#include <glm/glm.hpp>

#include "items/ItemId.h"

namespace Tundralis::Gameplay {

// The items drop's icon flight from a world position to the HUD, for features below the player (a claimed craft).
class IItems2dDrop {
public:
    virtual ~IItems2dDrop() = default;
    // Only the icons; the caller adds the items.
    virtual void Drop2dItem(ItemId itemId, int itemsCount, const glm::vec3& initialPosition, bool underUI,
                            bool moveInCircleRadius) = 0;
};

}  // namespace Tundralis::Gameplay
