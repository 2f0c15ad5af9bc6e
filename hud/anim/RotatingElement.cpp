/*
 * Lets the player turn a target by dragging, spins it automatically in between, and can tween it
 * back after release. A drag works on its own remembered angles and suspends the automatic spin
 * until it ends. Whatever takes over the target first kills its tweens, so an old return does not
 * fight the new motion. The initial rotation and position are the state that enabling restores.
 */
#include "hud/anim/RotatingElement.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PointerEventData.h"

namespace Tundralis::UI {

namespace {

// Angles read back come in 0..360; a limit is about the signed turn from rest.
float Signed(float degrees) {
    // For example 350 becomes -10 and -270 becomes 90, while 180 and -180 stay as they are.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped < -180.0f) wrapped += 360.0f;
    return wrapped;
}

float Limit(float degrees, float limit) {
    // A negative limit means no limit, and the negated test puts NaN in the same case. Such an
    // angle comes back unwrapped. With a limit of 30, an angle of 300 wraps to -60 and is held at
    // -30.
    if (!(limit >= 0.0f)) return degrees;
    return std::clamp(Signed(degrees), -limit, limit);
}

}  // namespace

void RotatingElement::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_target", _target);
    Settings& s = _settings;
    // Each current setting is passed as the default, so a field that is absent leaves it alone.
    s.rotationSpeed = fields.Float("_rotationSpeed", s.rotationSpeed);
    s.resetAfterRelease = fields.Bool("_resetAfterRelease", s.resetAfterRelease);
    s.resetAfterReleaseDelay = fields.Float("_resetAfterReleaseDelay", s.resetAfterReleaseDelay);
    s.selfInit = fields.Bool("_selfInit", s.selfInit);
    s.allowVertical = fields.Bool("_allowVertical", s.allowVertical);
    s.allowHorizontal = fields.Bool("_allowHorizontal", s.allowHorizontal);
    s.limitVertical = fields.Float("_limitVertical", s.limitVertical);
    s.limitHorizontal = fields.Float("_limitHorizontal", s.limitHorizontal);
    s.autoRotateHorizontal = fields.Bool("_autoRotateHorizontal", s.autoRotateHorizontal);
    s.autoRotateVertical = fields.Bool("_autoRotateVertical", s.autoRotateVertical);
    s.autoRotateHorizontalSpeed = fields.Float("_autoRotateHorizontalSpeed", s.autoRotateHorizontalSpeed);
    s.autoRotateVerticalSpeed = fields.Float("_autoRotateVerticalSpeed", s.autoRotateVerticalSpeed);
}

void RotatingElement::Awake() {
    // Takes only the rotation from the target; the initial position keeps the value it has or the
    // one given to Init. This has to happen before the first reset, which writes the initial
    // rotation onto the target.
    if (_settings.selfInit)
        if (Engine::Transform* target = _target.Get()) _initialRotation = target->GetLocalEulerAngles();
}

void RotatingElement::OnEnable() { ResetTargetState(); }

void RotatingElement::Init(const glm::vec3& initialRotation, const glm::vec3& initialTargetPosition) {
    _initialRotation = initialRotation;
    _initialTargetPosition = initialTargetPosition;
    ResetTargetState();
}

void RotatingElement::ResetTargetState() {
    Engine::Transform* target = _target.Get();
    if (target == nullptr) return;
    Engine::Tweens::Kill(target);
    target->SetLocalPosition(_initialTargetPosition);
    target->SetLocalEulerAngles(_initialRotation);
}

void RotatingElement::Update() {
    Engine::Transform* target = _target.Get();
    // Paused, held by a drag or without automatic axes, the target keeps its angles.
    if (target == nullptr || !Spinning() || _paused || _rotating) return;
    // Unscaled time keeps the element spinning while the game clock is slowed or stopped.
    const float dt = Engine::Time::UnscaledDeltaTime();
    glm::vec3 angles = target->GetLocalEulerAngles();
    if (_settings.autoRotateHorizontal) angles.y += _settings.autoRotateHorizontalSpeed * dt;
    if (_settings.autoRotateVertical) angles.x += _settings.autoRotateVerticalSpeed * dt;
    target->SetLocalEulerAngles(angles);
}

void RotatingElement::OnBeginDrag(Engine::PointerEventData&) {
    Engine::Transform* target = _target.Get();
    if (target == nullptr) return;
    _rotating = true;
    // A return from an earlier release may still be running or waiting out its delay, and would
    // pull the target away from the pointer.
    Engine::Tweens::Kill(target);
    _lastRotation = target->GetLocalEulerAngles();
    // The second fmod brings negative angles into 0 to 360: -170 becomes 190, which counts as
    // turned away.
    const float y = std::fmod(std::fmod(_lastRotation.y, 360.0f) + 360.0f, 360.0f);
    // Decided once per drag, so the vertical direction does not flip under the finger when the
    // turn passes 90 or 270 degrees.
    _invertedYRotation = y > 90.0f && y < 270.0f;
}

void RotatingElement::OnDrag(Engine::PointerEventData& eventData) {
    Engine::Transform* target = _target.Get();
    if (target == nullptr || !_rotating) return;
    const glm::vec2 delta = eventData.delta;
    // Builds on the angles stored by the last event instead of reading them back, since angles
    // read from the target come wrapped.
    glm::vec3 rotation = _lastRotation;
    if (_settings.allowVertical)
        rotation.x = _lastRotation.x + _settings.rotationSpeed * (_invertedYRotation ? -delta.y : delta.y);
    // Dragging right lowers y: a delta of 10 at speed 0.5 turns it by -5.
    if (_settings.allowHorizontal) rotation.y = _lastRotation.y - delta.x * _settings.rotationSpeed;
    // The limits also apply to an axis that may not be dragged, so a start angle beyond its limit
    // is pulled in by the first drag event.
    rotation.y = Limit(rotation.y, _settings.limitHorizontal);
    rotation.x = Limit(rotation.x, _settings.limitVertical);
    _lastDelta = delta;
    target->SetLocalEulerAngles(rotation);
    // The limited angles are stored, so dragging on past a limit builds up nothing and turning
    // back responds at once.
    _lastRotation = rotation;
}

void RotatingElement::OnEndDrag(Engine::PointerEventData&) {
    Engine::Transform* target = _target.Get();
    if (target == nullptr) return;
    _rotating = false;
    Engine::Tweens::Kill(target);
    // Without a reset the target stays where it was let go, and the automatic spin, if there is
    // one, goes on from there.
    if (!_settings.resetAfterRelease) return;
    glm::vec3 goal = _initialRotation;
    Engine::Ease ease = Engine::Ease::InOutQuad;
    if (Spinning()) {
        // Keep spinning from where the drag left it.
        const glm::vec3 current = _lastRotation;
        goal.z = _initialRotation.z;
        // An axis that spins does not return to its initial angle; its goal lies one ResetDuration
        // of spin ahead of the release, shifted by the last drag delta. Were ResetDuration 0.5, a
        // release at 40 with a delta of 5 and a spin of 20 per second would aim at 40 - 5 + 10 =
        // 45. An axis that does not spin still goes back to its initial angle.
        if (_settings.autoRotateHorizontal)
            goal.y = current.y - (_settings.allowHorizontal ? _lastDelta.x : 0.0f) +
                     _settings.autoRotateHorizontalSpeed * ResetDuration;
        if (_settings.autoRotateVertical)
            goal.x = current.x - (_settings.allowVertical ? _lastDelta.y : 0.0f) +
                     _settings.autoRotateVerticalSpeed * ResetDuration;
        // This ease is fastest at its end, so the tween does not slow to a halt just before the
        // steady spin.
        ease = Engine::Ease::InQuad;
    }
    Engine::TransformTweens::LocalRotateEuler(*target, goal, ResetDuration)
        .SetDelay(_settings.resetAfterReleaseDelay)
        .SetEase(ease);
}

}  // namespace Tundralis::UI
