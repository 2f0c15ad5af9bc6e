#include "platform/camera/GeometryUtility.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/camera/Camera.h"

namespace Engine {

namespace {
glm::vec4 Row(const glm::mat4& m, int row) { return {m[0][row], m[1][row], m[2][row], m[3][row]}; }

// Four floats a step: each lane does what the one-plane test does, in its
// order, so both tests answer alike to the last bit.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int __attribute__((vector_size(16)));

Lanes Load(const float* values) {
    Lanes lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

Lanes Spread(float value) { return Lanes{value, value, value, value}; }

// The sign bit cleared, as std::abs does.
Lanes Abs(Lanes value) {
    LaneMask bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits &= LaneMask{0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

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

void GeometryUtility::CalculateFrustumPlanes(const glm::mat4& worldToProjection, PlaneLanes& lanes) {
    // Lanes 0-3: w + x, w - x, w + y, w - y; lanes 4-7: w + z, w - z and the
    // two padding lanes. Each coefficient of each plane is worked out as the
    // one-plane calculation does (a - b is a + -b to the bit).
    const glm::mat4& m = worldToProjection;
    const Lanes sides[2][4] = {
        {Spread(m[0].w) + Lanes{m[0].x, -m[0].x, m[0].y, -m[0].y},
         Spread(m[1].w) + Lanes{m[1].x, -m[1].x, m[1].y, -m[1].y},
         Spread(m[2].w) + Lanes{m[2].x, -m[2].x, m[2].y, -m[2].y},
         Spread(m[3].w) + Lanes{m[3].x, -m[3].x, m[3].y, -m[3].y}},
        {Spread(m[0].w) + Lanes{m[0].z, -m[0].z, 0.0f, 0.0f}, Spread(m[1].w) + Lanes{m[1].z, -m[1].z, 0.0f, 0.0f},
         Spread(m[2].w) + Lanes{m[2].z, -m[2].z, 0.0f, 0.0f}, Spread(m[3].w) + Lanes{m[3].z, -m[3].z, 0.0f, 0.0f}},
    };
    alignas(16) float lengths[PlaneLanes::Count];
    for (int group = 0; group < 2; ++group) {
        const Lanes* c = sides[group];
        const Lanes squared = (c[0] * c[0] + c[1] * c[1]) + c[2] * c[2];
        const Lanes length{std::sqrt(squared[0]), std::sqrt(squared[1]), std::sqrt(squared[2]), std::sqrt(squared[3])};
        const int first = group * 4;
        std::memcpy(lengths + first, &length, sizeof length);
        const Lanes normalX = c[0] / length, normalY = c[1] / length, normalZ = c[2] / length;
        const Lanes distance = c[3] / length;
        const Lanes reachX = Abs(normalX), reachY = Abs(normalY), reachZ = Abs(normalZ);
        std::memcpy(lanes.normalX + first, &normalX, sizeof normalX);
        std::memcpy(lanes.normalY + first, &normalY, sizeof normalY);
        std::memcpy(lanes.normalZ + first, &normalZ, sizeof normalZ);
        std::memcpy(lanes.distance + first, &distance, sizeof distance);
        std::memcpy(lanes.reachX + first, &reachX, sizeof reachX);
        std::memcpy(lanes.reachY + first, &reachY, sizeof reachY);
        std::memcpy(lanes.reachZ + first, &reachZ, sizeof reachZ);
    }
    for (int i = 0; i < PlaneLanes::Count; ++i) {
        const bool padding = i >= 6;
        if (!padding && lengths[i] > 0.0f) continue;
        // A plane without a normal is the flat plane, as one plane alone gives
        // it; a padding lane sits a unit inside whatever the box.
        const Plane flat;
        const glm::vec3 normal = padding ? glm::vec3(0.0f) : flat.normal;
        lanes.normalX[i] = normal.x;
        lanes.normalY[i] = normal.y;
        lanes.normalZ[i] = normal.z;
        lanes.distance[i] = padding ? 1.0f : flat.distance;
        lanes.reachX[i] = std::abs(normal.x);
        lanes.reachY[i] = std::abs(normal.y);
        lanes.reachZ[i] = std::abs(normal.z);
    }
}

void GeometryUtility::PlanesFromLanes(const PlaneLanes& lanes, FrustumPlanes& planes) {
    for (size_t i = 0; i < planes.size(); ++i) {
        planes[i].normal = glm::vec3(lanes.normalX[i], lanes.normalY[i], lanes.normalZ[i]);
        planes[i].distance = lanes.distance[i];
    }
}

bool GeometryUtility::TestPlanesAABB(const PlaneLanes& lanes, const Bounds& bounds) {
    const Lanes centerX = Spread(bounds.center.x), centerY = Spread(bounds.center.y), centerZ = Spread(bounds.center.z);
    const Lanes extentX = Spread(bounds.extents.x), extentY = Spread(bounds.extents.y),
                extentZ = Spread(bounds.extents.z);
    LaneMask outside{0, 0, 0, 0};
    for (int first = 0; first < PlaneLanes::Count; first += 4) {
        const Lanes distance = ((Load(lanes.normalX + first) * centerX + Load(lanes.normalY + first) * centerY) +
                                Load(lanes.normalZ + first) * centerZ) +
                               Load(lanes.distance + first);
        const Lanes reach = (Load(lanes.reachX + first) * extentX + Load(lanes.reachY + first) * extentY) +
                            Load(lanes.reachZ + first) * extentZ;
        outside |= (distance + reach) < Spread(0.0f);
    }
    std::uint64_t halves[2];
    std::memcpy(halves, &outside, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

}  // namespace Engine
