#pragma once

#include <glm/vec3.hpp>

namespace Tundralis::Gameplay {

// The dog's path-finding component as its tree tasks steer it (the companion
// feature's CompanionPathfindingBehaviour implements it, on a scene object).
class ICompanionPathfinding {
public:
    virtual ~ICompanionPathfinding() = default;
    // The dog's next path destination; applied to its mover at once when
    // `setInstant`, else at its next re-plan.
    virtual void SetNextDestination(const glm::vec3& point, bool setInstant) = 0;
};

}  // namespace Tundralis::Gameplay
