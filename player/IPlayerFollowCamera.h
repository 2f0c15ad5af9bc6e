#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// What the avatar needs of the gameplay camera (GameplayCameraModel and the
// scene's cameras implement it): following the avatar, the main camera's
// heading for joystick motion, and the jump of a teleported target.
class IPlayerFollowCamera {
public:
    virtual ~IPlayerFollowCamera() = default;
    virtual void FollowTarget(Engine::Transform& target) = 0;
    // The main camera's forward in world space.
    virtual glm::vec3 MainCameraForward() const = 0;
    // The follow target moved by `delta` at once; the camera jumps with it.
    virtual void OnTargetObjectWarped(const glm::vec3& delta) = 0;
};

}  // namespace Tundralis::Gameplay
