#pragma once

#include <array>

#include <glm/glm.hpp>

namespace Engine {

// A UI rectangle as the world sees it, free of the UI types: the world
// position of its local origin (its pivot) and the world vectors of one local
// unit along its x and y axes.
struct RectanglePlane {
    glm::vec3 origin{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};

    // From world corners in the order bottom left, top left, top right, bottom
    // right, the rectangle's size in local units and its pivot (0..1 of the
    // size). A zero size gives a zero axis, which no screen point can map onto.
    static RectanglePlane FromWorldCorners(const std::array<glm::vec3, 4>& corners, const glm::vec2& size,
                                           const glm::vec2& pivot);

    glm::vec3 Normal() const { return glm::cross(right, up); }
    glm::vec3 LocalToWorld(const glm::vec2& local) const { return origin + right * local.x + up * local.y; }
    // The local point whose world position is nearest to `world`; false for a
    // degenerate rectangle.
    bool WorldToLocal(const glm::vec3& world, glm::vec2& local) const;
};

}  // namespace Engine
