/*
 * Builds tweens that read and write one property of a Transform. Each function names a getter and
 * setter pair, wraps them in an accessor that works on packed vec4 values, and hands it to the
 * Tweens factories with the packed end value. The accessor is called with write = false to capture
 * the start value and with write = true at each step. Every tween is tagged with the transform's
 * address, which is what a kill by target compares.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace Engine::TransformTweens {
namespace {

// Get and Set are member functions of Transform; the accessor holds a weak
// reference so a freed transform ends the tween instead of being written.
template <typename Value, auto Get, auto Set>
TweenAccessor Accessor(Transform& transform) {
    return TweenAccessor([target = Ref<Transform>(&transform)](bool write, glm::vec4& value) {
        Transform* live = target.Get();
        // Returning false reports the target as gone: a free-standing tween is then killed, one
        // inside a sequence merely stops writing.
        if (live == nullptr) return false;
        if (write) (live->*Set)(TweenValueTraits<Value>::Unpack(value));
        else value = TweenValueTraits<Value>::Pack((live->*Get)());
        return true;
    });
}

// Value decides the blend as well as the packing, so the same helper interpolates vectors per
// component and quaternions along an arc.
template <typename Value, auto Get, auto Set>
Tween Make(Transform& transform, const Value& end, float duration) {
    using Traits = TweenValueTraits<Value>;
    return Tweens::Create(Traits::Blend, Accessor<Value, Get, Set>(transform), Traits::Pack(end), duration)
        .SetTarget(&transform);
}

}  // namespace

Tween Move(Transform& transform, const glm::vec3& position, float duration) {
    return Make<glm::vec3, &Transform::GetPosition, &Transform::SetPosition>(transform, position, duration);
}

Tween LocalMove(Transform& transform, const glm::vec3& position, float duration) {
    return Make<glm::vec3, &Transform::GetLocalPosition, &Transform::SetLocalPosition>(transform, position,
                                                                                        duration);
}

Tween LocalJump(Transform& transform, const glm::vec3& position, float height, int jumps, float duration) {
    // xyz runs the straight line, w the progress the arcs are read from.
    const float hops = static_cast<float>(jumps > 0 ? jumps : 1);
    TweenAccessor accessor([target = Ref<Transform>(&transform), height, hops](bool write, glm::vec4& value) {
        Transform* live = target.Get();
        if (live == nullptr) return false;
        if (!write) {
            // w is captured as 0 and the end value below has w = 1, so w runs through the same
            // eased progress as x, y and z.
            value = glm::vec4(live->GetLocalPosition(), 0.0f);
            return true;
        }
        // With 2 hops, w = 0.25 gives |sin(pi / 2)| = 1, the top of the first arc, and w = 0.5
        // gives |sin(pi)| = 0, the touch-down between hops. Without abs every second hop would dip
        // below the line.
        const float arc = std::abs(std::sin(3.14159265f * hops * value.w));
        live->SetLocalPosition(glm::vec3(value.x, value.y + height * arc, value.z));
        return true;
    });
    return Tweens::Create(TweenBlend::Lerp, std::move(accessor), glm::vec4(position, 1.0f), duration)
        .SetTarget(&transform);
}

Tween Rotate(Transform& transform, const glm::quat& rotation, float duration) {
    return Make<glm::quat, &Transform::GetRotation, &Transform::SetRotation>(transform, rotation, duration);
}

Tween LocalRotate(Transform& transform, const glm::quat& rotation, float duration) {
    return Make<glm::quat, &Transform::GetLocalRotation, &Transform::SetLocalRotation>(transform, rotation,
                                                                                        duration);
}

// Blended as plain numbers: from 350 to 10 degrees the angle runs back through 180, a sweep of 340
// degrees. Use Rotate for the short way.
Tween RotateEuler(Transform& transform, const glm::vec3& degrees, float duration) {
    return Make<glm::vec3, &Transform::GetEulerAngles, &Transform::SetEulerAngles>(transform, degrees, duration);
}

Tween LocalRotateEuler(Transform& transform, const glm::vec3& degrees, float duration) {
    return Make<glm::vec3, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, degrees,
                                                                                              duration);
}

Tween Scale(Transform& transform, const glm::vec3& localScale, float duration) {
    return Make<glm::vec3, &Transform::GetLocalScale, &Transform::SetLocalScale>(transform, localScale, duration);
}

Tween Scale(Transform& transform, float uniformLocalScale, float duration) {
    return Scale(transform, glm::vec3(uniformLocalScale), duration);
}

// The punch is an offset added to the captured scale, not an end value: a scale of 1 with a punch
// of 0.2 swings up to just under 1.2 and ends at 1.
Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    using Traits = TweenValueTraits<glm::vec3>;
    return Tweens::CreatePunch(Accessor<glm::vec3, &Transform::GetLocalScale, &Transform::SetLocalScale>(transform),
                               Traits::Pack(punch), duration, vibrato, elasticity)
        .SetTarget(&transform);
}

// Works on Euler angles rather than the quaternion, because the shake adds a separate offset to
// each component of the captured value.
Tween ShakeRotation(Transform& transform, const glm::vec3& strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    using Traits = TweenValueTraits<glm::vec3>;
    return Tweens::CreateShake(
               Accessor<glm::vec3, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>(transform),
               Traits::Pack(strength), duration, vibrato, randomness, fadeOut)
        .SetTarget(&transform);
}

}  // namespace Engine::TransformTweens
