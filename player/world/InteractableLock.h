#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

// A lock next to a door or a ladder: whether that object is locked, and every
// announcement of its status.
class InteractableLock : public Engine::Component {
public:
    ENGINE_CLASS(InteractableLock, Component)
    Engine::Event<bool> OnLockStatusChange;
    Engine::Event<> OnLocked;
    Engine::Event<> OnUnlocked;

    virtual bool IsLocked() const = 0;

protected:
    // Reads the status, raises OnLocked or OnUnlocked by it, then OnLockStatusChange.
    void EmitLockStatusChanged();
};

}  // namespace Tundralis::Gameplay
