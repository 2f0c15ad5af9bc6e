/*
 * Moves a virtual camera's transform toward a framed position and keeps the list of enabled ones.
 * Each update first turns toward a separate look-at target, then computes the desired position
 * from the new forward, then snaps or damps toward it. _previousStateValid selects between the
 * two: enabling clears it, and the first update afterwards snaps and sets it.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"

namespace Engine {

namespace {

// Part of a gap closed in `deltaTime` by a damping of `seconds` (99 % after that time).
float DampFraction(float seconds, float deltaTime) {
    // Tested before the time step, so zero damping closes the whole gap even when deltaTime is 0.
    if (seconds <= 0.0f) return 1.0f;
    if (deltaTime <= 0.0f) return 0.0f;
    // With 1 second of damping, a 0.5 second step closes about 0.9; two such steps leave 0.1 * 0.1
    // = 0.01, the same as a single 1 second step.
    return 1.0f - std::exp(-4.605f * deltaTime / seconds);
}

}  // namespace

void VirtualCamera::ForceCameraPosition(const glm::vec3& position, const glm::quat& rotation) {
    GetTransform()->SetPositionAndRotation(position, rotation);
}

glm::vec3 VirtualCamera::DesiredPosition() const {
    Transform* self = GetTransform();
    Transform* follow = _follow.Get();
    if (follow == nullptr) return self->GetPosition();
    // With the target at the origin, no offset, forward +Z and distance 10, this gives (0, 0,
    // -10).
    return follow->GetPosition() + _framing.trackedObjectOffset - self->Forward() * _framing.cameraDistance;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    Transform* self = GetTransform();
    if (Transform* look = _lookAt.Get(); look != nullptr && look != _follow.Get()) {
        glm::vec3 to = look->GetPosition() - self->GetPosition();
        // Closer than about 0.0001 units there is no dependable direction to face, so the rotation
        // stays.
        if (glm::dot(to, to) > 1e-8f) self->LookAt(look->GetPosition());
    }
    const glm::vec3 desired = DesiredPosition();
    if (!_previousStateValid) {
        self->SetPosition(desired);
        _previousStateValid = true;
        return;
    }
    // Damp in the camera's own axes so X/Y/Z damping means right/up/forward.
    const glm::quat rotation = self->GetRotation();
    glm::vec3 local = glm::inverse(rotation) * (desired - self->GetPosition());
    local.x *= DampFraction(_framing.xDamping, deltaTime);
    local.y *= DampFraction(_framing.yDamping, deltaTime);
    local.z *= DampFraction(_framing.zDamping, deltaTime);
    self->SetPosition(self->GetPosition() + rotation * local);
}

void VirtualCamera::ReadFields(FieldReader& fields) {
    Component::ReadFields(fields);
    _priority = fields.Int("m_Priority", _priority);
    fields.Reference("m_Follow", _follow);
    fields.Reference("m_LookAt", _lookAt);
    FieldReader framing = fields.Child("_framing");
    _framing.trackedObjectOffset = framing.Vec3("m_TrackedObjectOffset", _framing.trackedObjectOffset);
    _framing.xDamping = framing.Float("m_XDamping", _framing.xDamping);
    _framing.yDamping = framing.Float("m_YDamping", _framing.yDamping);
    _framing.zDamping = framing.Float("m_ZDamping", _framing.zDamping);
    _framing.cameraDistance = framing.Float("m_CameraDistance", _framing.cameraDistance);
    FieldReader lens = fields.Child("m_Lens");
    _lens.fieldOfView = lens.Float("FieldOfView", _lens.fieldOfView);
    _lens.nearClipPlane = lens.Float("NearClipPlane", _lens.nearClipPlane);
    _lens.farClipPlane = lens.Float("FarClipPlane", _lens.farClipPlane);
}

void VirtualCamera::OnEnable() {
    // Incremented on each enable, so a camera enabled again ranks as newer than those already
    // live.
    _liveSince = ++_liveCounter;
    _previousStateValid = false;
    _live.push_back(this);
}

void VirtualCamera::OnDisable() {
    _live.erase(std::remove(_live.begin(), _live.end(), this), _live.end());
}

}  // namespace Engine
