#pragma once

#include <span>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {
class Collider;
}

namespace KorvaneAudio {

enum class OverlapShape { Sphere = 0, Capsule = 1 };

// The room probe: a sphere, or an upright capsule of the same radius.
class OverlapDetector {
public:
    // The colliders found, at most results.size(), in the physics engine's
    // order. `scratch` holds a capsule's full result (keep it reserved).
    static int Overlap(OverlapShape shape, const glm::vec3& position, float radius, float capsuleHeight, int layerMask,
                       std::span<Engine::Collider*> results, std::vector<Engine::Collider*>& scratch);
    // The first `count` results' collider whose closest point is nearest to
    // `position` (the first of equals); null when there is none.
    static Engine::Collider* Nearest(const glm::vec3& position, std::span<Engine::Collider* const> results, int count);
    static std::pair<glm::vec3, glm::vec3> CalculateCapsulePoints(const glm::vec3& position, float radius,
                                                                  float capsuleHeight);
};

}  // namespace KorvaneAudio
