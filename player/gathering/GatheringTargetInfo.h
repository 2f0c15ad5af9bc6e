#pragma once

#include <glm/glm.hpp>

#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class DestructibleObject;

// A search's target and the point where the ray met it.
struct GatheringTargetInfo {
    Engine::Ref<DestructibleObject> Object;
    glm::vec3 HitPosition{0.0f};

    friend bool operator==(const GatheringTargetInfo& a, const GatheringTargetInfo& b) {
        return a.Object.Get() == b.Object.Get() && a.HitPosition == b.HitPosition;
    }
};

}  // namespace Tundralis::Gameplay
