/*
 * Keeps a scene object listed among the registry's id-less objects from Awake to OnDestroy, and
 * resolves its locker through the authored object reference each time it is asked.
 */
#include "composition/taskobjects/IndependentSceneObject.h"

#include "platform/core/FieldReader.h"
#include "player/world/ITaskObjectLocker.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis {

void IndependentSceneObject::ReadFields(Engine::FieldReader& fields) { fields.Reference("_locker", _locker); }

void IndependentSceneObject::Awake() {
    SceneObjectsRegistry::IncludeIdLessObject<IndependentSceneObject>(this);
    _isRegistered = true;
}

void IndependentSceneObject::OnDestroy() {
    // Destroyed without having woken, or destroyed twice, the object has no entry to take out.
    if (!_isRegistered) return;
    _isRegistered = false;
    SceneObjectsRegistry::ExcludeIdLessObject<IndependentSceneObject>(this);
}

ITaskObjectLocker* IndependentSceneObject::Locker() const {
    Engine::GameObject* locker = _locker.Get();
    return locker != nullptr ? locker->GetComponent<ITaskObjectLocker>() : nullptr;
}

}  // namespace Tundralis
