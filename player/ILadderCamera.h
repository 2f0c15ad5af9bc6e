#pragma once

#include <glm/glm.hpp>

namespace Tundralis::Gameplay {

// What a ladder asks of the gameplay camera (GameplayCameraModel implements
// it): no focus while the player stands at a ladder point, and the hand-over
// to the transition camera before a climb's arrival.
class ILadderCamera {
public:
    virtual ~ILadderCamera() = default;
    virtual void SetFocusBlocked(bool blocked) = 0;
    // Copies the active camera to the transition camera and moves it over
    // `duration` (out-quadratic) to the goal plus the active camera's offset from its target.
    virtual void StartTransition(const glm::vec3& goalPosition, float duration) = 0;
    virtual void StopTransition() = 0;
};

}  // namespace Tundralis::Gameplay
