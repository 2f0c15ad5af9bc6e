/*
 * Aims a body and a head at one shared target. SetHorizontalAim and SetVerticalAim each apply the
 * aim at once and do nothing without a target, so SetTarget has to come first and the calls must
 * be repeated to follow a moving target. StartRotation is separate: it ignores the target and
 * tweens the body to a given rotation, with one turn at a time held in the tween handle.
 */
#include "scavenges/defence/TargetingBehavior.h"

#include <utility>

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace Tundralis::Gameplay {

void TargetingBehavior::ReadFields(Engine::FieldReader& fields) {
    _rotateHorizontal = fields.Bool("_rotateHorizontal", true);
    _rotateVertical = fields.Bool("_rotateVertical", true);
    fields.Reference("_horizontalRotationTransform", _horizontalRotationTransform);
    fields.Reference("_animator", _animator);
    _aimUpMaxAngle = fields.Float("_aimUpMaxAngle", 75.0f);
    _aimDownMaxAngle = fields.Float("_aimDownMaxAngle", -25.0f);
    aimVerticalCurve = Engine::AnimationCurve::Read(fields, "aimVerticalCurve", aimVerticalCurve);
    _logPitchAngle = fields.Bool("_logPitchAngle");
    _toTargetRotationDuration = fields.Float("_toTargetRotationDuration");
}

void TargetingBehavior::Setup(Engine::Animator* animator, Engine::Transform* horizontal, float rotationDuration) {
    _animator = animator;
    // Falls back to the component's own transform, as Awake does, so a null argument still leaves
    // a body to turn.
    _horizontalRotationTransform = horizontal != nullptr ? horizontal : GetTransform();
    _toTargetRotationDuration = rotationDuration;
}

void TargetingBehavior::Awake() {
    if (!_horizontalRotationTransform) _horizontalRotationTransform = GetTransform();
}

// Stops the turn together with the behaviour, so its completion callback is not called afterwards.
void TargetingBehavior::OnDestroy() { CancelRotation(); }

void TargetingBehavior::SetVerticalAim(Engine::Transform& directionSource) {
    Engine::Transform* target = _target.Get();
    if (!_rotateVertical || target == nullptr) return;
    // The look rotation is in world space; the next line takes it into the parent's space, because
    // the angles are written back as local ones.
    glm::quat look = Engine::Math::LookRotation(target->GetPosition() - directionSource.GetPosition(), directionSource.Up());
    if (Engine::Transform* parent = directionSource.GetParent()) look = glm::inverse(parent->GetRotation()) * look;
    const float pitch = Engine::Math::ToEuler(look).x;
    const glm::vec3 current = directionSource.GetLocalEulerAngles();
    // Only the pitch is replaced; the head keeps its local yaw and roll.
    directionSource.SetLocalEulerAngles({pitch, current.y, current.z});
    // Angles above 180 become negative to fit the range of the limits: 350 becomes -10.
    const float signedPitch = pitch > 180.0f ? pitch - 360.0f : pitch;
    float t = 0.0f;
    // Maps the pitch to 0..1 between the two limits; equal limits keep t at 0 and avoid dividing
    // by zero. With limits 75 and -25, a pitch of -10 gives 15 / 100 = 0.15, and the curve is then
    // read at 0.85. The clamp affects only the animator value, not the head's angle set above.
    if (_aimUpMaxAngle != _aimDownMaxAngle)
        t = Engine::Math::Clamp01((signedPitch - _aimDownMaxAngle) / (_aimUpMaxAngle - _aimDownMaxAngle));
    const float value = aimVerticalCurve.Evaluate(1.0f - t);
    if (Engine::Animator* animator = _animator.Get()) animator->SetFloat(AimVerticalParameter, value);
    if (_logPitchAngle) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format("Pitch: {0}", signedPitch));
        Brask::BraskLogger::LogError(Brask::TextFormat::Format("Animator aim: {0}", value));
    }
}

void TargetingBehavior::SetHorizontalAim() {
    Engine::Transform* target = _target.Get();
    Engine::Transform* body = _horizontalRotationTransform.Get();
    if (!_rotateHorizontal || target == nullptr || body == nullptr) return;
    const glm::vec3 point = target->GetPosition();
    // The point is taken at the body's own height, so the body turns without tilting: a body at
    // height 1 with a target at (4, 3, 2) looks at (4, 1, 2).
    body->LookAt({point.x, body->GetPosition().y, point.z});
}

void TargetingBehavior::StartRotation(const glm::quat& toRotation, std::function<void()> onCompleted) {
    CancelRotation();
    Engine::Transform* body = _horizontalRotationTransform.Get();
    // Nothing to turn: the turn is done, or a target registered with a turn would never become aimable.
    if (!_rotateHorizontal || body == nullptr) {
        // Here the callback runs before StartRotation returns, not after a tween, so callers must
        // be ready for both. The check matters because calling an empty std::function throws.
        if (onCompleted) onCompleted();
        return;
    }
    _rotationTween = Engine::TransformTweens::Rotate(*body, toRotation, _toTargetRotationDuration);
    _rotationTween.SetEase(Engine::Ease::Linear).SetUnscaled(true);
    if (onCompleted) _rotationTween.OnComplete([callback = std::move(onCompleted)] { callback(); });
}

void TargetingBehavior::CancelRotation() {
    _rotationTween.Kill();
    // Dropping the handle keeps later cancels from referring to the killed tween.
    _rotationTween = {};
}

}  // namespace Tundralis::Gameplay
