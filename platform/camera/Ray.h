#pragma once

#include <glm/glm.hpp>

namespace Engine {

// A half line from an origin along a unit direction.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const glm::vec3& rayOrigin, const glm::vec3& rayDirection) : origin(rayOrigin), direction(rayDirection) {
        const float length = glm::length(rayDirection);
        if (length > 0.0f) direction = rayDirection / length;
    }

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
