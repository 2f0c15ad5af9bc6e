/*
 * Picks one live virtual camera per step, lets it update its own pose, then copies that pose to
 * the brain's transform and its field of view to the output camera. A step that moved nothing is
 * remembered with all its inputs, and later steps are skipped while those inputs match. Cuts work
 * by invalidating the chosen camera's previous state before it updates.
 */
#include "platform/camera/CameraBrain.h"

#include <cstring>

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Engine {

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::LiveCameras()) {
        if (camera->IsMarkedForDestroy()) continue;
        // On equal priority the later LiveSince wins: with priorities 10 and 10, live since 3 and
        // 7, the second is chosen.
        if (best == nullptr || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->LiveSince() > best->LiveSince()))
            best = camera;
    }
    return best;
}

Camera* CameraBrain::OutputCamera() const { return GetGameObject()->GetComponent<Camera>(); }

bool CameraBrain::IsSteady(const VirtualCamera& active, float deltaTime) const {
    const Steady& steady = _steady;
    if (!steady.valid || steady.camera != &active || !active.PreviousStateIsValid()) return false;
    const Transform* follow = active.Follow();
    const Transform* lookAt = active.LookAt();
    // Identity comes before the counts, since counts of different transforms say nothing about
    // each other. The remembered pointers are only compared, never followed.
    if (follow != steady.follow || lookAt != steady.lookAt) return false;
    if (active.GetTransform()->ChangeCount() != steady.selfCount || GetTransform()->ChangeCount() != steady.brainCount)
        return false;
    if (follow != nullptr && follow->ChangeCount() != steady.followCount) return false;
    if (lookAt != nullptr && lookAt->ChangeCount() != steady.lookAtCount) return false;
    return std::memcmp(&active.Framing(), &steady.framing, sizeof steady.framing) == 0 &&
           std::memcmp(&active.Lens(), &steady.lens, sizeof steady.lens) == 0 &&
           std::memcmp(&deltaTime, &steady.deltaTime, sizeof deltaTime) == 0;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* active = ActiveVirtualCamera();
    // A pending cut stays pending until some camera is live.
    if (active == nullptr) return;
    // Must precede IsSteady, which refuses a camera without a previous state, so a cut is not
    // skipped.
    if (_cutNext || active != _lastActive) active->InvalidatePreviousState();
    _cutNext = false;
    _lastActive = active;
    if (IsSteady(*active, deltaTime)) {
        // Written even on a skipped step, because IsSteady does not look at the output camera's
        // own value.
        if (Camera* output = OutputCamera()) output->SetFieldOfView(active->Lens().fieldOfView);
        return;
    }
    // The step reads every transform it depends on before it moves any, so a
    // count that holds through it means it moved nothing; the brain's pose is
    // read first for the same reason.
    Transform* pose = active->GetTransform();
    Transform* brain = GetTransform();
    (void)brain->GetPosition();
    // Taken before the update: a step that began without a previous state is not remembered as
    // steady.
    const bool wasValid = active->PreviousStateIsValid();
    const std::uint32_t selfBefore = pose->ChangeCount();
    const std::uint32_t brainBefore = brain->ChangeCount();
    active->UpdateCameraState(deltaTime);
    brain->SetPositionAndRotation(pose->GetPosition(), pose->GetRotation());
    if (Camera* output = OutputCamera()) output->SetFieldOfView(active->Lens().fieldOfView);
    _steady.valid = wasValid && pose->ChangeCount() == selfBefore && brain->ChangeCount() == brainBefore;
    if (!_steady.valid) return;
    _steady.camera = active;
    _steady.follow = active->Follow();
    _steady.lookAt = active->LookAt();
    _steady.selfCount = selfBefore;
    _steady.brainCount = brainBefore;
    _steady.followCount = _steady.follow != nullptr ? _steady.follow->ChangeCount() : 0;
    _steady.lookAtCount = _steady.lookAt != nullptr ? _steady.lookAt->ChangeCount() : 0;
    _steady.framing = active->Framing();
    _steady.lens = active->Lens();
    _steady.deltaTime = deltaTime;
}

void CameraBrain::LateUpdate() { ManualUpdate(Time::DeltaTime()); }

}  // namespace Engine
