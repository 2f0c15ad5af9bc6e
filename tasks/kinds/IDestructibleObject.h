#pragma once

#include "crafting/ICameraFocusable.h"
#include "spine/registry/TaskObjectId.h"

namespace Tundralis {

// A breakable scene object as story tasks see it. The scene component
// registers in the scene objects registry under this interface.
class IDestructibleObject : public Gameplay::ICameraFocusable {
public:
    // Health above 0.
    virtual bool IsAlive() const = 0;
    // None when no story task points at it.
    virtual TaskObjectId GetTaskObjectId() const = 0;
};

}  // namespace Tundralis
