#pragma once

#include <glm/vec3.hpp>

#include "crafting/WorkshopId.h"

namespace Tundralis {

// A workshop and a place in the scene.
struct WorkshopPositionPair {
    Tundralis::WorkshopId WorkshopId{};
    glm::vec3 Position{0.0f};
};

}  // namespace Tundralis
