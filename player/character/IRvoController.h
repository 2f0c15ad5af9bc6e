#pragma once

#include <glm/glm.hpp>

namespace Tundralis::Gameplay {

// The path-finding service's local-avoidance agent on an actor, fed with the
// actor's velocity so that path-following actors steer around it.
class IRvoController {
public:
    virtual ~IRvoController() = default;
    virtual void SetVelocity(const glm::vec3& velocity) = 0;
};

}  // namespace Tundralis::Gameplay
