#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Tween.h"

namespace Engine {

class Transform;

// Tweens of a transform. Each has the transform as target (Tweens::Kill(&t)
// finds it) and holds it weakly: once its object is freed the tween is killed
// on its next step.
namespace TransformTweens {

Tween Move(Transform& transform, const glm::vec3& position, float duration);       // world
Tween LocalMove(Transform& transform, const glm::vec3& position, float duration);  // local
// Shortest arc between the two rotations.
Tween Rotate(Transform& transform, const glm::quat& rotation, float duration);
Tween LocalRotate(Transform& transform, const glm::quat& rotation, float duration);
// Each Euler angle (degrees) moves straight from its current value to its
// target, without wrapping to the shorter way.
Tween RotateEuler(Transform& transform, const glm::vec3& degrees, float duration);
Tween LocalRotateEuler(Transform& transform, const glm::vec3& degrees, float duration);
// To the local position along arcs: `jumps` hops of `height` (local y) above
// the straight line, landing exactly on the end.
Tween LocalJump(Transform& transform, const glm::vec3& position, float height, int jumps, float duration);
Tween Scale(Transform& transform, const glm::vec3& localScale, float duration);
Tween Scale(Transform& transform, float uniformLocalScale, float duration);
// Shakes the local scale by `punch` around its value at the start and returns to it.
Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);

// Shakes the local rotation: `strength` in Euler degrees per axis around the
// rotation at the start, which it returns to (see Tweens::Shake).
Tween ShakeRotation(Transform& transform, const glm::vec3& strength, float duration, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

}  // namespace TransformTweens
}  // namespace Engine
