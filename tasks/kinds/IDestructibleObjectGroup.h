#pragma once

#include "crafting/ICameraFocusable.h"
#include "platform/core/Event.h"

namespace Tundralis {

// A group of destructibles cleared together, as story tasks see it. The scene
// component registers in the scene objects registry under this interface.
class IDestructibleObjectGroup : public Gameplay::ICameraFocusable {
public:
    // Shows a pointing arrow over each destructible still alive.
    virtual void TaskActivated() = 0;
    virtual void AddConstantBlink() = 0;
    virtual int GetClearedDestructibleCount() const = 0;
    virtual int GetTotalDestructibleCount() const = 0;
    virtual bool IsCompleted() const = 0;
    // Raised each time a destructible of the group is destroyed.
    virtual Engine::Event<>& OnChildDestroyed() = 0;
};

}  // namespace Tundralis
