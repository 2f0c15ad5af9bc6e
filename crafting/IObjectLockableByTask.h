#pragma once

namespace Tundralis {

class ITaskObjectLocker;

// A scene component that story progress switches on and off or makes usable.
class IObjectLockableByTask {
public:
    virtual ~IObjectLockableByTask() = default;

    // Null when the object has none.
    virtual ITaskObjectLocker* Locker() const = 0;
    // Whether an unlock may switch the object on.
    virtual bool CanBeActivated() const = 0;
    virtual void SetInteractability(bool isInteractable) = 0;
};

}  // namespace Tundralis
