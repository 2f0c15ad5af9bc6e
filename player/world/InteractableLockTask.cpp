/*
 * Keeps a lock flag that SetInteractability flips, and holds the component in the scene registry
 * from Awake to OnDestroy.
 */
#include "player/world/InteractableLockTask.h"

#include "player/world/ITaskObjectLocker.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

ITaskObjectLocker* InteractableLockTask::Locker() const { return GetComponent<ITaskObjectLocker>(); }

void InteractableLockTask::SetInteractability(bool isInteractable) {
    const bool locked = !isInteractable;
    if (locked == _locked) return;
    // Stored before the announcement, which reads it back through IsLocked.
    _locked = locked;
    EmitLockStatusChanged();
}

void InteractableLockTask::Awake() {
    SceneObjectsRegistry::IncludeIdLessObject<InteractableLockTask>(this);
    _registered = true;
}

void InteractableLockTask::OnDestroy() {
    // Without a prior Awake there is no entry to take out.
    if (!_registered) return;
    SceneObjectsRegistry::ExcludeIdLessObject<InteractableLockTask>(this);
    _registered = false;
}

}  // namespace Tundralis::Gameplay
