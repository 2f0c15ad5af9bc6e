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

    // The same six planes laid out for testing many boxes at once: each
    // coefficient of every plane side by side (two lanes past the sixth
    // plane pass every box). Made from a matrix they hold the very values
    // the planes made from it hold, and a box test on them answers exactly
    // as TestPlanesAABB on those planes.
    struct PlaneLanes {
        static constexpr int Count = 8;
        alignas(16) float normalX[Count];
        alignas(16) float normalY[Count];
        alignas(16) float normalZ[Count];
        alignas(16) float distance[Count];
        // The normals' absolute values, which the box's reach is taken along.
        alignas(16) float reachX[Count];
        alignas(16) float reachY[Count];
        alignas(16) float reachZ[Count];
    };

    // From a world-to-clip matrix whose clip depth runs from -w (near) to +w (far).
    static void CalculateFrustumPlanes(const glm::mat4& worldToProjection, FrustumPlanes& planes);
    static void CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& planes);
    static void CalculateFrustumPlanes(const glm::mat4& worldToProjection, PlaneLanes& lanes);
    static void PlanesFromLanes(const PlaneLanes& lanes, FrustumPlanes& planes);

    // True when the box is inside or crosses the planes. Conservative near the
    // frustum's edges, as the engine's test is: a box off a corner may pass.
    static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
    static bool TestPlanesAABB(const PlaneLanes& lanes, const Bounds& bounds);
};

}  // namespace Engine
