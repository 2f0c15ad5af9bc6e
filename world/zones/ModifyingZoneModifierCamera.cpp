/*
 * Gives the zone a virtual camera that outranks the follow camera while the modifier is applied.
 * The first Apply that finds a reference camera either adopts the authored camera or builds a copy
 * of the reference, and keeps the result in _camera. Later calls reuse it, so entering and leaving
 * merely switch its object on and off. The zone's distance and rotation are written again on each
 * such Apply.
 */
#include "world/zones/ModifyingZoneModifierCamera.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "world/camera/GameplayCameras.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierCamera::CameraModification::Apply(Engine::VirtualCamera& camera) const {
    camera.Framing().cameraDistance = Distance;
    // The angles are local, so the resulting view also depends on the camera's parent.
    camera.GetTransform()->SetLocalEulerAngles(Rotation);
}

void ModifyingZoneModifierCamera::ReadFields(Engine::FieldReader& fields) {
    const Engine::FieldReader modification = fields.Child("_cameraModification");
    // Passing the current value as fallback keeps the distance at 10 when the field is absent.
    _cameraModification.Distance = modification.Float("Distance", _cameraModification.Distance);
    _cameraModification.Rotation = modification.Vec3("Rotation");
    fields.Reference("_virtualCamera", _virtualCamera);
}

void ModifyingZoneModifierCamera::Setup(const CameraModification& modification, Engine::VirtualCamera* authored) {
    _cameraModification = modification;
    _virtualCamera = Engine::Ref<Engine::VirtualCamera>(authored);
    // An authored camera stays off until Apply; left active, it could compete with the follow
    // camera outside the zone.
    if (authored != nullptr) authored->GetGameObject()->SetActive(false);
}

void ModifyingZoneModifierCamera::Awake() {
    // Covers a camera that came in through the fields, which ReadFields does not switch off.
    if (Engine::VirtualCamera* authored = _virtualCamera.Get()) authored->GetGameObject()->SetActive(false);
}

// Tries the scene context first: its camera component may itself be the GameplayCameras or just
// share an object with it. Without a main virtual camera there, the context's follow camera is
// used, and the result may be null.
Engine::VirtualCamera* ModifyingZoneModifierCamera::ReferenceCamera() const {
    if (Context.SceneContext != nullptr) {
        Engine::Component* named = Context.SceneContext->Cameras();
        auto* cameras = dynamic_cast<GameplayCameras*>(named);
        if (cameras == nullptr && named != nullptr) cameras = named->GetComponent<GameplayCameras>();
        if (cameras != nullptr && cameras->MainVirtual() != nullptr) return cameras->MainVirtual();
    }
    return Context.Camera != nullptr ? Context.Camera->FollowVirtualCamera() : nullptr;
}

void ModifyingZoneModifierCamera::Apply() {
    if (!_camera) {
        Engine::VirtualCamera* reference = ReferenceCamera();
        // _camera stays empty here, so the next Apply tries again and Release has nothing to
        // switch off.
        if (reference == nullptr) return;
        if (Engine::VirtualCamera* authored = _virtualCamera.Get()) {
            authored->SetFollow(reference->Follow());
            authored->SetLookAt(reference->LookAt());
            // One above the reference: if that has priority 10, this camera gets 11.
            authored->SetPriority(reference->Priority() + 1);
            _camera = _virtualCamera;
        } else {
            // A copy of the follow camera: the same targets, framing and lens.
            auto* object = Engine::GameObject::Create(GetGameObject()->GetName() + "_Camera");
            // Inactive while it is being put together, so it does not take over before its
            // targets, framing and priority are set.
            object->SetActive(false);
            // The parent is set before the pose, so the copied position and rotation have the last
            // word.
            object->GetTransform().SetParent(reference->GetTransform()->GetParent(), false);
            object->GetTransform().SetPosition(reference->GetTransform()->GetPosition());
            object->GetTransform().SetRotation(reference->GetTransform()->GetRotation());
            auto* copy = object->AddComponent<Engine::VirtualCamera>();
            copy->SetFollow(reference->Follow());
            copy->SetLookAt(reference->LookAt());
            copy->Framing() = reference->Framing();
            copy->Lens() = reference->Lens();
            copy->SetPriority(reference->Priority() + 1);
            _camera = Engine::Ref<Engine::VirtualCamera>(copy);
        }
    }
    // Must follow the framing copy above, which would otherwise overwrite the zone's distance with
    // the reference's.
    _cameraModification.Apply(*_camera);
    _camera->GetGameObject()->SetActive(true);
}

void ModifyingZoneModifierCamera::Release() {
    // The object is kept, not destroyed, so CameraInUse still returns it after leaving.
    if (Engine::VirtualCamera* camera = _camera.Get()) camera->GetGameObject()->SetActive(false);
}

}  // namespace Tundralis::Gameplay
