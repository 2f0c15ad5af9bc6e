#pragma once

#include "crafting/IObjectLockableByTask.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "player/world/InteractableLock.h"

namespace Tundralis {
class ObjectTaskLocker;
}

namespace Tundralis::Gameplay {

// A lock that story progress opens and closes through the task-dependent
// objects model; it starts locked. Registered id-less while it lives.
class InteractableLockTask : public InteractableLock, public IObjectLockableByTask {
public:
    ENGINE_CLASS(InteractableLockTask, InteractableLock)
    bool IsLocked() const override { return _locked; }

    // The ObjectTaskLocker on the same object.
    ITaskObjectLocker* Locker() const override;
    bool CanBeActivated() const override { return true; }
    // Announces only a change.
    void SetInteractability(bool isInteractable) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _locked = true;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
