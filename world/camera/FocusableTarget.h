#pragma once

#include <string>

#include "crafting/LocationArea.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "world/camera/IFocusableTarget.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A scene object a goal or a cutscene can show: registered under its id (as
// itself and as IFocusableTarget), framed at its camera target. The NPCs
// derive from it, which is how they become camera targets of goals; a
// subclass that extends Awake or OnDestroy runs these too.
class FocusableTarget : public Engine::Component, public ::Tundralis::Expeditions::IFocusableTarget {
public:
    ENGINE_CLASS(FocusableTarget, Component)

    const std::string& Id() const override { return _idText; }
    // Null while unset or once its object is gone.
    Engine::Transform* CameraTarget() const override;
    Engine::Transform* CameraTargetTransform() const { return CameraTarget(); }
    Engine::Transform* FocusPoint() const override { return CameraTarget(); }
    LocationArea GetLocationArea() const override { return _locationArea; }
    void SetLocationArea(LocationArea area) override { _locationArea = area; }

    void OnFocus() override {}
    void OnFocusTargetReached() override {}
    void OnUnFocus() override {}

    // What a scene built in code sets before the object goes live.
    void Setup(SerializableGuid id, Engine::Transform* cameraTarget);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SerializableGuid _id;
    std::string _idText;
    Engine::Ref<Engine::GameObject> _cameraTargetTransform;
    LocationArea _locationArea = LocationArea::MainFloor;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
