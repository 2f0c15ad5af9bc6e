/*
 * Ties a place in the scene to a task object id and tracks whether the character is inside its
 * trigger. Awake hides the object and registers it, OnDestroy takes it out of the registry again,
 * and the trigger callbacks set and clear the visited flag in between.
 */
#include "world/camera/PointOfInterest.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "player/character/IInspectable.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "world/camera/PlayerColliders.h"

namespace Tundralis::Gameplay {

void PointOfInterest::ReadFields(Engine::FieldReader& fields) {
    _taskId = static_cast<TaskObjectId>(fields.Int("_taskId"));
    fields.Reference("_inspectable", _inspectable);
    _ignoreLocationArea = fields.Bool("_ignoreLocationArea");
    fields.Reference("_focusPoint", _focusPoint);
}

void PointOfInterest::Setup(TaskObjectId taskId, Engine::GameObject* inspectable, bool ignoreLocationArea,
                            Engine::Transform* focusPoint) {
    _taskId = taskId;
    _inspectable = inspectable;
    _ignoreLocationArea = ignoreLocationArea;
    _focusPoint = focusPoint != nullptr ? focusPoint->GetGameObject() : nullptr;
}

void PointOfInterest::Awake() {
    // Hidden until its task shows it.
    GetGameObject()->SetActive(false);
    // A point without a task id stays hidden and unregistered; _registered then stays false, so
    // OnDestroy leaves the registry alone.
    if (_taskId == TaskObjectId::None) return;
    SceneObjectsRegistry::IncludeTaskObject<IPointOfInterest>(_taskId, this);
    _registered = true;
}

void PointOfInterest::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    SceneObjectsRegistry::ExcludeTaskObject<IPointOfInterest>(_taskId);
}

bool PointOfInterest::CanBeInspected() const {
    const Engine::GameObject* object = _inspectable.Get();
    const IInspectable* inspectable = object != nullptr ? object->GetComponent<IInspectable>() : nullptr;
    return inspectable == nullptr || inspectable->CanBeInspected();
}

Engine::Transform* PointOfInterest::FocusPoint() const {
    if (Engine::GameObject* point = _focusPoint.Get()) return &point->GetTransform();
    return GetTransform();
}

void PointOfInterest::SetArea(LocationArea area) {
    // With _ignoreLocationArea set, SetArea(Basement) still stores MainFloor. SetLocationArea
    // bypasses this rule and stores what it is given.
    _locationArea = _ignoreLocationArea ? LocationArea::MainFloor : area;
}

void PointOfInterest::OnTriggerEnter(Engine::Collider& other) {
    if (!_wasVisited && PlayerColliders::IsCharacter(other)) _wasVisited = true;
}

void PointOfInterest::OnTriggerExit(Engine::Collider& other) {
    // Leaving resets the flag even when it was set through SetWasVisited, so the next entry counts
    // as a new visit.
    if (PlayerColliders::IsCharacter(other)) _wasVisited = false;
}

}  // namespace Tundralis::Gameplay
