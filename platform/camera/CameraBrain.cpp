#include "platform/camera/CameraBrain.h"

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
        if (best == nullptr || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->LiveSince() > best->LiveSince()))
            best = camera;
    }
    return best;
}

Camera* CameraBrain::OutputCamera() const { return GetGameObject()->GetComponent<Camera>(); }

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* active = ActiveVirtualCamera();
    if (active == nullptr) return;
    if (_cutNext || active != _lastActive) active->InvalidatePreviousState();
    _cutNext = false;
    _lastActive = active;
    active->UpdateCameraState(deltaTime);
    Transform* pose = active->GetTransform();
    GetTransform()->SetPositionAndRotation(pose->GetPosition(), pose->GetRotation());
    if (Camera* output = OutputCamera()) output->SetFieldOfView(active->Lens().fieldOfView);
}

void CameraBrain::LateUpdate() { ManualUpdate(Time::DeltaTime()); }

}  // namespace Engine
