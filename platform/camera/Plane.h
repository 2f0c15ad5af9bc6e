#pragma once

#include <cmath>

#include <glm/glm.hpp>

#include "platform/camera/Ray.h"

namespace Engine {

// The points p with dot(normal, p) + distance == 0; the normal side is positive.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    // The normal is normalised.
    Plane(const glm::vec3& planeNormal, float planeDistance) : normal(glm::normalize(planeNormal)), distance(planeDistance) {}
    Plane(const glm::vec3& planeNormal, const glm::vec3& point)
        : normal(glm::normalize(planeNormal)), distance(-glm::dot(normal, point)) {}

    float GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(normal, point) + distance; }
    bool GetSide(const glm::vec3& point) const { return GetDistanceToPoint(point) > 0.0f; }

    // Distance along the ray to the plane. False when the ray is parallel to
    // the plane (enter 0) or meets it behind its origin (enter negative).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = glm::dot(ray.direction, normal);
        const float offset = -GetDistanceToPoint(ray.origin);
        if (std::abs(along) < 1e-7f) {
            enter = 0.0f;
            return false;
        }
        enter = offset / along;
        return enter > 0.0f;
    }
};

}  // namespace Engine
