/*
 * Implements five small looping animators for position, rotation and scale. Each Update picks a
 * time step and passes it to Advance, which holds the motion itself and can be driven with any
 * step. Float, hover and scale write an absolute value each time, while the two rotation animators
 * add a turn to the current rotation. Where a target is not authored, the component's own
 * transform fills in.
 */
#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "world/scene/ConstantFloat.h"
#include "world/scene/ConstantHover.h"
#include "world/scene/ConstantRotation.h"
#include "world/scene/ConstantRotationSine.h"
#include "world/scene/ConstantScale.h"

namespace Tundralis::Gameplay {

namespace {

float Step(bool unscaled) { return unscaled ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime(); }

}  // namespace

// ---- ConstantFloat ----

void ConstantFloat::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_target", _target);
    _useUnscaledDelta = fields.Bool("_useUnscaledDelta", _useUnscaledDelta);
    _duration = fields.Float("_duration", _duration);
    _deltaY = fields.Float("_deltaY", _deltaY);
    const int ease = fields.Int("_ease", static_cast<int>(_ease));
    if (ease < 0 || ease > static_cast<int>(Engine::Ease::InOutBounce)) fields.Fail("_ease", "not an ease kind");
    _ease = static_cast<Engine::Ease>(ease);
}

void ConstantFloat::Awake() {
    if (!_target) _target = Engine::Ref<Engine::Transform>(GetTransform());
    _start = GetTransform()->GetLocalPosition();
}

void ConstantFloat::Update() { Advance(Step(_useUnscaledDelta)); }

void ConstantFloat::Advance(float step) {
    if (!_target) return;
    // The timer runs up and then down, and the flag is turned only after the position is written.
    // With a duration of 1, a step from 0.9 to 1.2 draws the end point, and the next 0.3 step
    // leads back to 0.9.
    _t += _forward ? step : -step;
    // The lower bound on the divisor avoids dividing by zero for a duration of 0, and the clamp
    // hides any overshoot. A timer of 1 with a duration of 2 gives 0.5.
    const float x = std::clamp(_t / std::max(_duration, 0.0001f), 0.0f, 1.0f);
    const float k = std::clamp(Engine::EvaluateEase(_ease, x), 0.0f, 1.0f);
    // Offsets the stored start instead of the current position, so rounding does not build up over
    // many loops. With a rise of 3 and k at 0.5 the object sits 1.5 above the start.
    _target->SetLocalPosition(_start + glm::vec3(0.0f, _deltaY * k, 0.0f));
    if (_forward && _t >= _duration)
        _forward = false;
    else if (!_forward && _t <= 0.0f)
        _forward = true;
}

// ---- ConstantHover ----

void ConstantHover::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    angles = fields.Vec3("angles", angles);
    rate = fields.Vec3("rate", rate);
}

void ConstantHover::Update() { Advance(Engine::Time::DeltaTime()); }

void ConstantHover::Advance(float step) {
    time += step;
    // Each axis swings between plus and minus its angle. The rates are in radians per second, so a
    // rate of 1 takes about 6.28 s for a full swing. The result replaces the object's local
    // rotation, including one it was authored with.
    GetTransform()->SetLocalRotation(Engine::Math::Euler(
        {angles.x * std::sin(time * rate.x), angles.y * std::sin(time * rate.y), angles.z * std::sin(time * rate.z)}));
}

// ---- ConstantRotation ----

void ConstantRotation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("target", target);
    rotation = fields.Vec3("rotation", rotation);
    useUnscaledDelta = fields.Bool("useUnscaledDelta", useUnscaledDelta);
}

void ConstantRotation::Awake() {
    if (!target) target = Engine::Ref<Engine::Transform>(GetTransform());
}

void ConstantRotation::Update() { Advance(Step(useUnscaledDelta)); }

void ConstantRotation::Advance(float step) {
    // The rotation is an amount per second: (0, 90, 0) with a step of 0.5 turns by 45 about y.
    if (target) target->Rotate(rotation * step, true);
}

// ---- ConstantRotationSine ----

void ConstantRotationSine::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("target", target);
    rotation = fields.Vec3("rotation", rotation);
    useUnscaledDelta = fields.Bool("useUnscaledDelta", useUnscaledDelta);
    time = fields.Float("time", time);
    timeOffset = fields.Float("timeOffset", timeOffset);
}

// Takes time as a fraction of the period: 0.25 gives 1, 0.5 gives about 0 and 0.75 gives -1.
float ConstantRotationSine::GetValueAtTimeNorm(float tn) { return std::sin(glm::two_pi<float>() * tn); }

void ConstantRotationSine::Start() {
    if (!target) target = Engine::Ref<Engine::Transform>(GetTransform());
    // The offset is a fraction of the period, not seconds: 0.25 with a period of 4 starts 1 s in,
    // at the crest of the sine.
    _tnow = timeOffset * time;
    _started = true;
}

void ConstantRotationSine::Update() { Advance(Step(useUnscaledDelta)); }

void ConstantRotationSine::Advance(float step) {
    // Advance may be called before the engine has run Start, and it needs the initial phase.
    if (!_started) Start();
    // A period of 0 means no motion, and the divisions below depend on this exit.
    if (!(time != 0.0f)) return;
    // Only the change of the sine over this step is applied, since the turn is added to the
    // current rotation. With a period of 4, a step of 1 from 0 gives 1 - 0, the full `rotation`;
    // over a whole period the changes add up to about zero.
    const float change = GetValueAtTimeNorm((_tnow + step) / time) - GetValueAtTimeNorm(_tnow / time);
    // Its own object turns (the authored target is filled but not animated).
    GetTransform()->Rotate(rotation * change, true);
    _tnow += step;
}

// ---- ConstantScale ----

void ConstantScale::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("target", target);
    curve = Engine::AnimationCurve::Read(fields, "curve", curve);
    speedMultiplier = fields.Float("speedMultiplier", speedMultiplier);
    useUnscaledDelta = fields.Bool("useUnscaledDelta", useUnscaledDelta);
}

void ConstantScale::Start() {
    if (!target) target = Engine::Ref<Engine::Transform>(GetTransform());
}

void ConstantScale::Update() { Advance(Step(useUnscaledDelta)); }

void ConstantScale::Advance(float step) {
    // The multiplier is in curve cycles per second, so 0.5 takes 2 s for one pass. A sum of 1.1
    // wraps to 0.1 below, which keeps the fraction instead of restarting at 0.
    t += step * speedMultiplier;
    if (t > 1.0f) t -= 1.0f;  // one period only, even after a long step
    // The curve value is the scale itself, equal on all three axes, and is not multiplied by the
    // scale the object had.
    GetTransform()->SetLocalScale(glm::vec3(curve.Evaluate(t)));
}

}  // namespace Tundralis::Gameplay
