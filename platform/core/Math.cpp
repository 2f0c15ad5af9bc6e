/*
 * Converts between Euler angles in degrees and quaternions, and supplies small scalar and angle
 * helpers. Euler and ToEuler share one rotation order, so changing the product in one means
 * rederiving the matrix terms in the other.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine::Math {

glm::quat Identity() { return glm::quat(1, 0, 0, 0); }

glm::quat Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts on a vector first.
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360 in float, which must
    // become 0.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
}  // namespace

glm::vec3 ToEuler(const glm::quat& rotation) {
    // For R = Ry * Rx * Rz: row 1 col 2 is -sin(x); glm matrices index [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the term slightly past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        // Both arguments carry the factor cos(x), which is positive here and cancels out in atan2.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    // A zero vector has no direction and cannot be normalized.
    if (glm::length(forward) < 1e-6f) return Identity();
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward parallel to up: any perpendicular right will do.
        r = glm::cross(std::abs(f.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target within one step prevents overshooting it.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    // From 10 to 350 the raw 340 becomes -20; a half turn stays +180.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace Engine::Math
