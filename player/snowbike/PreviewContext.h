/*
 * Holds a camera pose and field of view as a value that can be compared and used as a hash key.
 */
#pragma once

#include <cstddef>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tundralis::Gameplay {

// Where a preview puts the rig's camera (local to the rig). All zeros leaves
// the camera as it is.
struct PreviewContext {
    glm::vec3 CameraPosition{0.0f};
    // Zero in all four parts is not a rotation; the identity has w = 1, so a context holding it is
    // not empty.
    glm::quat CameraRotation{0.0f, 0.0f, 0.0f, 0.0f};
    float CameraFOV = 0.0f;

    friend bool operator==(const PreviewContext& a, const PreviewContext& b) {
        // The comparison is exact, with no tolerance.
        return a.CameraPosition == b.CameraPosition && a.CameraRotation.x == b.CameraRotation.x &&
               a.CameraRotation.y == b.CameraRotation.y && a.CameraRotation.z == b.CameraRotation.z &&
               a.CameraRotation.w == b.CameraRotation.w && a.CameraFOV == b.CameraFOV;
    }
    bool IsEmpty() const { return *this == PreviewContext{}; }
};

}  // namespace Tundralis::Gameplay

template <>
struct std::hash<Tundralis::Gameplay::PreviewContext> {
    size_t operator()(const Tundralis::Gameplay::PreviewContext& c) const noexcept {
        const std::hash<float> h;
        size_t seed = 0;
        // These must be the same eight floats that equality compares, since equal contexts need
        // equal hashes. Mixing the seed into each step makes the order of the values count.
        for (float value : {c.CameraPosition.x, c.CameraPosition.y, c.CameraPosition.z, c.CameraRotation.x,
                            c.CameraRotation.y, c.CameraRotation.z, c.CameraRotation.w, c.CameraFOV})
            seed ^= h(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
        return seed;
    }
};
