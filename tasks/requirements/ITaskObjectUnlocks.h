#pragma once

namespace Tundralis {

class IObjectLockableByTask;

// Whether story progress has unlocked a lockable object, for the task chain
// below the composition root (the task-dependent objects model implements it).
class ITaskObjectUnlocks {
public:
    virtual ~ITaskObjectUnlocks() = default;

    // False without a locker, or with a locker that is no task locker.
    virtual bool CheckIsUnlocked(const IObjectLockableByTask& lockableObject) const = 0;
};

}  // namespace Tundralis
