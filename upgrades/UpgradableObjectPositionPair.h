#pragma once

#include <glm/vec3.hpp>

#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {

// An upgradable object and a place in the scene.
struct UpgradableObjectPositionPair {
    Tundralis::UpgradableObjectId UpgradableObjectId{};
    glm::vec3 Position{0.0f};
};

}  // namespace Tundralis
