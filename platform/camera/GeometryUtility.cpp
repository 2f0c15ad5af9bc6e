#include "platform/camera/GeometryUtility.h"

#include "platform/camera/Camera.h"

namespace Engine {

namespace {
glm::vec4 Row(const glm::mat4& m, int row) { return {m[0][row], m[1][row], m[2][row], m[3][row]}; }

Plane PlaneFrom(const glm::vec4& coefficients) {
    const glm::vec3 normal(coefficients);
    const float length = glm::length(normal);
    Plane plane;
    if (length > 0.0f) {
        plane.normal = normal / length;
        plane.distance = coefficients.w / length;
    }
    return plane;
}
}  // namespace

void GeometryUtility::CalculateFrustumPlanes(const glm::mat4& worldToProjection, FrustumPlanes& planes) {
    // A clip point is inside when -w <= x, y, z <= w: each inequality is a plane.
    const glm::vec4 x = Row(worldToProjection, 0);
    const glm::vec4 y = Row(worldToProjection, 1);
    const glm::vec4 z = Row(worldToProjection, 2);
    const glm::vec4 w = Row(worldToProjection, 3);
    planes[0] = PlaneFrom(w + x);
    planes[1] = PlaneFrom(w - x);
    planes[2] = PlaneFrom(w + y);
    planes[3] = PlaneFrom(w - y);
    planes[4] = PlaneFrom(w + z);
    planes[5] = PlaneFrom(w - z);
}

void GeometryUtility::CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& planes) {
    CalculateFrustumPlanes(camera.GetViewProjectionMatrix(), planes);
}

bool GeometryUtility::TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box corner furthest along the normal decides.
        const float reach = glm::dot(glm::abs(plane.normal), bounds.extents);
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace Engine
