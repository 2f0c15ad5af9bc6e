#pragma once

#include "crafting/ICameraFocusable.h"
#include "crafting/LocationArea.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelsAccessibleComponent.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Tundralis::Gameplay {

class CollisionTriggerPoint;
class IGameplayCameraFocus;

// Sends the gameplay camera to a target when its trigger point fires.
class MoveCameraToTargetOnTriggerPoint : public ModelsAccessibleComponent, public ICameraFocusable {
public:
    ENGINE_CLASS(MoveCameraToTargetOnTriggerPoint, ModelsAccessibleComponent)
    // A focus request on itself; nothing without the gameplay camera.
    void TriggerCameraMovement();

    // The camera goes here.
    Engine::Transform* FocusPoint() const override;
    LocationArea GetLocationArea() const override { return _locationArea; }
    void SetLocationArea(LocationArea area) override { _locationArea = area; }
    void SetArea(LocationArea area) override { _locationArea = area; }

    // What a scene built in code sets before the object goes live; without a
    // trigger point the one on the same object is used.
    void Setup(CollisionTriggerPoint* collisionTriggerPoint, Engine::Transform* targetForCamera);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<CollisionTriggerPoint> _collisionTriggerPoint;
    Engine::Ref<Engine::GameObject> _targetForCamera;
    IGameplayCameraFocus* _cameraModel = nullptr;
    LocationArea _locationArea = LocationArea::MainFloor;
    Engine::Subscription _triggerSubscription;
};

}  // namespace Tundralis::Gameplay
