#pragma once

namespace Tundralis {

// Marks a component that decides when a lockable object is usable; the story
// task locker (ObjectTaskLocker) and the expedition chunk-goal locker are such.
class ITaskObjectLocker {
public:
    virtual ~ITaskObjectLocker() = default;
};

}  // namespace Tundralis
