/*
 * Announces a lock's status from a single read, so that both events raised agree.
 */
#include "player/world/InteractableLock.h"

namespace Tundralis::Gameplay {

void InteractableLock::EmitLockStatusChanged() {
    const bool locked = IsLocked();
    if (locked)
        OnLocked.Raise();
    else
        OnUnlocked.Raise();
    OnLockStatusChange.Raise(locked);
}

}  // namespace Tundralis::Gameplay
