#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::Math {

// The engine's axes: +X right, +Y up, +Z forward. Euler angles are degrees,
// applied Z, then X, then Y.
glm::quat Euler(const glm::vec3& degrees);
glm::vec3 ToEuler(const glm::quat& rotation);  // each angle in [0, 360)
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
glm::quat Identity();

constexpr glm::vec3 Forward() { return {0, 0, 1}; }
constexpr glm::vec3 Up() { return {0, 1, 0}; }
constexpr glm::vec3 Right() { return {1, 0, 0}; }

float Clamp01(float value);
float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);  // shortest signed difference in degrees

}  // namespace Engine::Math
