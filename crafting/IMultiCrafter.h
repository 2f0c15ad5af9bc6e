#pragma once

namespace Tundralis {

class IObjectLockableByTask;

// A crafter of the scene. The scene component registers in the scene objects
// registry under this interface and its crafter id.
class IMultiCrafter {
public:
    virtual ~IMultiCrafter() = default;

    // The object story progress unlocks; null when it has none.
    virtual const IObjectLockableByTask* LockableObject() const = 0;
};

}  // namespace Tundralis
