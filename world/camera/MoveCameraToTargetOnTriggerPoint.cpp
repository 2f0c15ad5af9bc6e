/*
 * Asks the gameplay camera to focus on a chosen target when a trigger point fires. Awake settles
 * which trigger point is used, Start subscribes to it, and TriggerCameraMovement passes this
 * component to the camera as a focusable whose FocusPoint is the target's transform.
 */
#include "world/camera/MoveCameraToTargetOnTriggerPoint.h"

#include <vector>

#include "crafting/IGameplayCameraFocus.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/models/IModel.h"
#include "world/camera/CollisionTriggerPoint.h"

namespace Tundralis::Gameplay {

void MoveCameraToTargetOnTriggerPoint::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_collisionTriggerPoint", _collisionTriggerPoint);
    fields.Reference("_targetForCamera", _targetForCamera);
}

void MoveCameraToTargetOnTriggerPoint::Setup(CollisionTriggerPoint* collisionTriggerPoint,
                                             Engine::Transform* targetForCamera) {
    _collisionTriggerPoint = collisionTriggerPoint;
    // The target is kept as its game object and FocusPoint turns it back into a transform; a null
    // argument clears it.
    _targetForCamera = targetForCamera != nullptr ? targetForCamera->GetGameObject() : nullptr;
}

void MoveCameraToTargetOnTriggerPoint::Awake() {
    // The editor's default: the trigger point beside it.
    if (!_collisionTriggerPoint) _collisionTriggerPoint = GetGameObject()->GetComponent<CollisionTriggerPoint>();
}

void MoveCameraToTargetOnTriggerPoint::Start() {
    ModelsAccessibleComponent::Start();
    // Awake has already tried to fill in a missing trigger point. If there is still none, nothing
    // is subscribed and only a direct TriggerCameraMovement call moves the camera.
    if (CollisionTriggerPoint* point = _collisionTriggerPoint.Get())
        _triggerSubscription = Engine::Subscription(point->TriggerEvent, [this] { TriggerCameraMovement(); });
}

void MoveCameraToTargetOnTriggerPoint::TriggerCameraMovement() {
    // The search is repeated on each trigger until it succeeds, then the pointer is kept. A
    // trigger that finds no camera model is dropped, not queued.
    if (_cameraModel == nullptr) {
        // The camera model is registered under its own class; find it by what it implements.
        IModelsHolder* models = InvokeRetriveModels();
        if (models != nullptr)
            for (IModel* model : models->EnumerateModels())
                if (auto* camera = dynamic_cast<IGameplayCameraFocus*>(model)) {
                    _cameraModel = camera;
                    break;
                }
    }
    if (_cameraModel == nullptr) return;
    _cameraModel->FocusObject(std::vector<ICameraFocusable*>{this}, false, false);
}

Engine::Transform* MoveCameraToTargetOnTriggerPoint::FocusPoint() const {
    Engine::GameObject* target = _targetForCamera.Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

}  // namespace Tundralis::Gameplay
