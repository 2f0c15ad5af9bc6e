/*
 * Turns a rectangle's four world corners into an origin and two per-unit axis vectors, and solves
 * back from a world point to coordinates along those axes.
 */
#include "platform/camera/RectanglePlane.h"

#include <cmath>

namespace Engine {

RectanglePlane RectanglePlane::FromWorldCorners(const std::array<glm::vec3, 4>& corners, const glm::vec2& size,
                                                const glm::vec2& pivot) {
    const glm::vec3 width = corners[3] - corners[0];
    const glm::vec3 height = corners[1] - corners[0];
    RectanglePlane plane;
    // Pivot (0.5, 0.5) puts the origin halfway along both edges, at the centre.
    plane.origin = corners[0] + width * pivot.x + height * pivot.y;
    plane.right = size.x != 0.0f ? width / size.x : glm::vec3(0.0f);
    plane.up = size.y != 0.0f ? height / size.y : glm::vec3(0.0f);
    return plane;
}

bool RectanglePlane::WorldToLocal(const glm::vec3& world, glm::vec2& local) const {
    // Least squares on the two axes, which need not be orthogonal.
    const float rr = glm::dot(right, right), ru = glm::dot(right, up), uu = glm::dot(up, up);
    const float determinant = rr * uu - ru * ru;
    // The ratio of determinant to rr * uu is the squared sine of the angle between the axes, so
    // this limit does not depend on the rectangle's size.
    if (!(determinant > 1e-12f * rr * uu)) return false;  // also refuses zero axes
    const glm::vec3 offset = world - origin;
    const float alongRight = glm::dot(offset, right), alongUp = glm::dot(offset, up);
    local = {(uu * alongRight - ru * alongUp) / determinant, (rr * alongUp - ru * alongRight) / determinant};
    return true;
}

}  // namespace Engine
