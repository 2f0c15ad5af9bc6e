/*
 * Steers a head towards a target each LateUpdate, in angles measured against a cone basis built
 * from the pivot. The target direction becomes yaw and pitch, is clamped to the half angles or
 * held at an edge when the target is behind, then passes through speed-limited smoothing and back
 * into a direction. The head is rotated by the turn that brings its current look direction onto
 * that one. Changing the target, the active flag or the setup drops the smoothing state, so the
 * next update starts again from the head's present pose.
 */
#include "companion/HeadSightConeLimiter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis {

namespace {

// Compared with squared lengths, so it stands for a length of 0.0001.
constexpr float Tiny = 1e-8f;
const glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};
const glm::vec3 WorldRight{1.0f, 0.0f, 0.0f};

float SquaredLength(const glm::vec3& v) { return glm::dot(v, v); }

// The shortest rotation that turns `from` onto `to` (both unit length).
glm::quat FromTo(const glm::vec3& from, const glm::vec3& to) {
    // Rounding can push the dot product of unit vectors slightly past 1 or -1, which would upset
    // the square root below.
    const float cosine = glm::clamp(glm::dot(from, to), -1.0f, 1.0f);
    if (cosine < -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis square to `from`.
        glm::vec3 axis = glm::cross(WorldRight, from);
        // `from` lies along the world's right axis, so the first cross product vanished; world up
        // is then square to it.
        if (SquaredLength(axis) < Tiny) axis = glm::cross(WorldUp, from);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const glm::vec3 axis = glm::cross(from, to);
    // `s` is twice the cosine of the half angle, which saves any trigonometry. For a quarter turn
    // the cosine is 0, `s` is 1.414, w is 0.707 and the axis part has length 1 / 1.414 = 0.707.
    // Near opposite vectors `s` nears 0, hence the separate branch above.
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    return glm::normalize(glm::quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

// Settings hold full opening angles, while the clamps work to either side of forward: 90 gives 45
// each way.
float HalfAngle(float fullAngle) { return std::clamp(fullAngle * 0.5f, 0.0f, 180.0f); }

}  // namespace

void HeadSightConeLimiter::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_head", _head);
    fields.Reference("_headLookDir", _headLookDir);
    fields.Reference("_sightConePivot", _sightConePivot);
    fields.Reference("_coneForwardRef", _coneForwardRef);
    _settings.horizontalAngle = fields.Float("_horizontalAngle", _settings.horizontalAngle);
    _settings.verticalAngle = fields.Float("_verticalAngle", _settings.verticalAngle);
    _settings.coneHeight = fields.Float("_coneHeight", _settings.coneHeight);
    const int mode = fields.Int("_mode", static_cast<int>(_settings.mode));
    // The range is checked before the cast, so an unknown number becomes Both and never an invalid
    // enum value.
    _settings.mode = mode >= 0 && mode <= 2 ? static_cast<RotationMode>(mode) : RotationMode::Both;
    _settings.sharpness = fields.Float("_sharpness", _settings.sharpness);
    _settings.behindEdgeSwitchSpeedDegPerSec =
        fields.Float("_behindEdgeSwitchSpeedDegPerSec", _settings.behindEdgeSwitchSpeedDegPerSec);
    _settings.pitchSmoothSpeedDegPerSec = fields.Float("_pitchSmoothSpeedDegPerSec", _settings.pitchSmoothSpeedDegPerSec);
}

void HeadSightConeLimiter::SetUp(Engine::Transform* head, Engine::Transform* headLookDir,
                                 Engine::Transform* sightConePivot, Engine::Transform* coneForwardRef,
                                 const Settings& settings) {
    _head = head;
    _headLookDir = headLookDir;
    _sightConePivot = sightConePivot;
    _coneForwardRef = coneForwardRef;
    _settings = settings;
    ResetSmoothing();
}

// Only the flags are cleared; the stale angles are overwritten when next seeded. `_lastSideSign`
// survives, so a target straight behind still has a side.
void HeadSightConeLimiter::ResetSmoothing() {
    _edgeYawInitialized = false;
    _smoothAnglesInitialized = false;
}

void HeadSightConeLimiter::SetActive(bool active) {
    _active = active;
    ResetSmoothing();
}

void HeadSightConeLimiter::SetTarget(Engine::Transform* target) {
    _target = target;
    ResetSmoothing();
}

void HeadSightConeLimiter::ClearTarget() {
    _target.Reset();
    ResetSmoothing();
}

// The remainder lies within a full turn, so one correction is enough. From 170 to -170 the raw
// difference is -340, which becomes 20, the short way across the back. A difference of -180 comes
// out as 180.
float HeadSightConeLimiter::SignedAngleDelta(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta <= -180.0f) delta += 360.0f;
    else if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped into a fixed range: 175 moved by 10 towards -170 gives 185. Callers
// compare through SignedAngleDelta, which copes with that. A step of 0 leaves the angle where it
// is.
float HeadSightConeLimiter::MoveTowardsAngle(float current, float target, float maxStep) {
    const float delta = SignedAngleDelta(current, target);
    if (std::fabs(delta) < maxStep) return target;
    return current + (delta > 0.0f ? maxStep : -maxStep);
}

// Builds an orthonormal basis from the pivot and the optional forward reference. It returns false,
// and the update is skipped, when there is no pivot or no usable forward.
bool HeadSightConeLimiter::TryGetConeBasis(ConeBasis& basis) const {
    const Engine::Transform* pivot = _sightConePivot.Get();
    if (pivot == nullptr) return false;
    basis.origin = pivot->GetPosition();
    const Engine::Transform* forwardRef = _coneForwardRef ? _coneForwardRef.Get() : pivot;
    glm::vec3 forward = forwardRef->Forward();
    if (SquaredLength(forward) < Tiny) return false;
    forward = glm::normalize(forward);
    glm::vec3 up = pivot->Up();
    up = SquaredLength(up) < Tiny ? WorldUp : glm::normalize(up);
    // Within about 8 degrees of parallel, forward and up give a poor cross product, so another up
    // is chosen that is clearly apart from forward.
    if (std::fabs(glm::dot(forward, up)) > 0.99f)
        up = std::fabs(glm::dot(forward, WorldUp)) > 0.99f ? WorldRight : WorldUp;
    glm::vec3 right = glm::cross(up, forward);
    if (SquaredLength(right) < Tiny) return false;
    right = glm::normalize(right);
    basis.forward = forward;
    basis.right = right;
    // Recomputed because the chosen up need not be square to forward.
    basis.up = glm::normalize(glm::cross(forward, right));
    return true;
}

// Yaw is positive towards the basis right and pitch towards its up, both in degrees. A direction
// with equal forward and right parts and no up part gives yaw 45, pitch 0.
void HeadSightConeLimiter::YawPitch(const ConeBasis& basis, glm::vec3 direction, float& yaw, float& pitch) {
    direction = glm::normalize(direction);
    const float alongForward = glm::dot(direction, basis.forward);
    yaw = glm::degrees(std::atan2(glm::dot(direction, basis.right), alongForward));
    pitch = glm::degrees(std::atan2(glm::dot(direction, basis.up), alongForward));
}

glm::vec3 HeadSightConeLimiter::DirectionFrom(const ConeBasis& basis, float yaw, float pitch) {
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), basis.up);
    const glm::vec3 turned = turn * basis.forward;
    const glm::vec3 turnedRight = turn * basis.right;
    // A positive turn about the right axis would lower the direction, so the pitch is negated to
    // make positive mean up. It is applied about the already turned right axis.
    glm::vec3 direction = glm::angleAxis(glm::radians(-pitch), turnedRight) * turned;
    if (SquaredLength(direction) < Tiny) return basis.forward;
    return glm::normalize(direction);
}

void HeadSightConeLimiter::LateUpdate() {
    Engine::Transform* head = _head.Get();
    const Engine::Transform* target = _target.Get();
    ConeBasis basis;
    // Leaving early writes nothing, so the head keeps the pose it has.
    if (!_active || head == nullptr || target == nullptr || !TryGetConeBasis(basis)) return;

    glm::vec3 dir = target->GetPosition() - basis.origin;
    if (SquaredLength(dir) < Tiny) return;
    dir = glm::normalize(dir);
    const Engine::Transform* lookDir = _headLookDir ? _headLookDir.Get() : head;
    glm::vec3 headForward = lookDir->Forward();
    if (SquaredLength(headForward) < Tiny) return;
    headForward = glm::normalize(headForward);

    float yawT = 0.0f;
    float pitchT = 0.0f;
    YawPitch(basis, dir, yawT, pitchT);
    const float halfH = HalfAngle(_settings.horizontalAngle);
    const float halfV = HalfAngle(_settings.verticalAngle);
    const float dt = Engine::Time::DeltaTime();
    const float yawStep = _settings.behindEdgeSwitchSpeedDegPerSec * dt;

    // The head starts from where the animation left it.
    if (!_smoothAnglesInitialized) {
        YawPitch(basis, headForward, _smoothedYaw, _smoothedPitch);
        _smoothAnglesInitialized = true;
    }

    float yaw = 0.0f;
    // A negative dot product means more than 90 degrees off forward. Without a yaw limit there is
    // no edge to hold, so that case takes the other branch.
    if (glm::dot(dir, basis.forward) < 0.0f && LimitsYaw() && halfH > 0.001f) {
        const float side = glm::dot(basis.up, glm::cross(basis.forward, dir));
        // Straight behind, the sign would flicker with tiny movements, so the last clear side is
        // kept. Positive is the right side.
        if (std::fabs(side) > 0.00001f) _lastSideSign = side >= 0.0f ? 1.0f : -1.0f;
        const float edgeTarget = halfH * _lastSideSign;
        if (!_edgeYawInitialized) {
            // Starting from the smoothed yaw keeps the head from jumping as the target goes
            // behind.
            _edgeYawDeg = _smoothedYaw;
            _edgeYawInitialized = true;
        }
        // With the default 90 degree cone and 720 degrees a second, a 1/60 s frame moves 12
        // degrees, so going from edge 45 to edge -45 takes 8 frames, by way of the front.
        _edgeYawDeg = MoveTowardsAngle(_edgeYawDeg, edgeTarget, yawStep);
        yaw = _edgeYawDeg;
    } else {
        const float wantedYaw = LimitsYaw() ? std::clamp(yawT, -halfH, halfH) : yawT;
        if (_edgeYawInitialized) {
            // Just out from behind: leave the edge at the switching speed, not at once.
            _edgeYawDeg = MoveTowardsAngle(_edgeYawDeg, wantedYaw, yawStep);
            yaw = _edgeYawDeg;
            // Once within 0.1 degree the edge angle is let go, and the next frame uses the clamped
            // yaw directly.
            if (std::fabs(SignedAngleDelta(_edgeYawDeg, wantedYaw)) <= 0.1f) _edgeYawInitialized = false;
        } else {
            yaw = wantedYaw;
        }
    }
    const float pitch = LimitsPitch() ? std::clamp(pitchT, -halfV, halfV) : pitchT;

    _smoothedYaw = MoveTowardsAngle(_smoothedYaw, yaw, yawStep);
    _smoothedPitch = MoveTowardsAngle(_smoothedPitch, pitch, _settings.pitchSmoothSpeedDegPerSec * dt);

    const glm::vec3 desired = DirectionFrom(basis, _smoothedYaw, _smoothedPitch);
    const glm::quat current = head->GetRotation();
    // The turn is in world space, so it goes on the left of the current rotation. Turning by the
    // difference keeps any fixed offset between the look direction and the head's own axes.
    const glm::quat wanted = FromTo(headForward, desired) * current;
    if (_settings.sharpness <= 0.0f) {
        head->SetRotation(wanted);
        return;
    }
    // Exponential easing fits the share to the frame time: sharpness 20 at 1/60 s covers about 28%
    // of the remaining turn. Zero or less sharpness snaps, as above.
    head->SetRotation(glm::slerp(current, wanted, 1.0f - std::exp(-_settings.sharpness * dt)));
}

}  // namespace Tundralis
