#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"
#include "platform/camera/Plane.h"

namespace Engine {

class Camera;

// Frustum planes and the box test the headless renderer decides visibility with.
class GeometryUtility {
public:
    // Order: left, right, bottom, top, near, far; normals point into the frustum.
    using FrustumPlanes = std::array<Plane, 6>;

    // From a world-to-clip matrix whose clip depth runs from -w (near) to +w (far).
    static void CalculateFrustumPlanes(const glm::mat4& worldToProjection, FrustumPlanes& planes);
    static void CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& planes);

    // True when the box is inside or crosses the planes. Conservative near the
    // frustum's edges, as the engine's test is: a box off a corner may pass.
    static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
};

}  // namespace Engine
