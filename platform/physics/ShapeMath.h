#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace Engine::ShapeMath {

// The closest points of two shapes (on the first, on the second) and their distance.
struct Closest {
    glm::vec3 onFirst{0.0f};
    glm::vec3 onSecond{0.0f};
    float distance = 0.0f;
};

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point);
Closest SegmentToSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2);
// The box point closest to `point` (the point itself when inside).
glm::vec3 ClosestOnBox(const ColliderVolume& box, const glm::vec3& point);
bool InsideBox(const ColliderVolume& box, const glm::vec3& point);
Closest SegmentToBox(const glm::vec3& a, const glm::vec3& b, const ColliderVolume& box);
bool BoxesOverlap(const ColliderVolume& a, const ColliderVolume& b);

}  // namespace Engine::ShapeMath
