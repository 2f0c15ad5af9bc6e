#pragma once

#include "crafting/LocationArea.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/ITriggerListener.h"
#include "spine/registry/TaskObjectId.h"
#include "tasks/kinds/IPointOfInterest.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Tundralis::Gameplay {

// A place a task sends the player to. It starts hidden until its task shows
// it, is found in the scene objects registry by its task object id (as an
// IPointOfInterest), and knows whether the player stands in its trigger now.
class PointOfInterest : public Engine::Component, public IPointOfInterest, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(PointOfInterest, Component)
    bool WasVisited() const override { return _wasVisited; }
    void SetWasVisited(bool visited) { _wasVisited = visited; }
    // Its inspectable's answer; true without an inspectable.
    bool CanBeInspected() const override;

    TaskObjectId TaskId() const { return _taskId; }
    Engine::Transform* FocusPoint() const override;
    LocationArea GetLocationArea() const override { return _locationArea; }
    void SetLocationArea(LocationArea area) override { _locationArea = area; }
    // MainFloor whatever is given when the point ignores areas.
    void SetArea(LocationArea area) override;

    // What a scene built in code sets before the object goes live.
    void Setup(TaskObjectId taskId, Engine::GameObject* inspectable, bool ignoreLocationArea,
               Engine::Transform* focusPoint = nullptr);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TaskObjectId _taskId = TaskObjectId::None;
    Engine::Ref<Engine::GameObject> _inspectable;
    bool _ignoreLocationArea = false;
    Engine::Ref<Engine::GameObject> _focusPoint;
    bool _wasVisited = false;
    LocationArea _locationArea = LocationArea::MainFloor;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
