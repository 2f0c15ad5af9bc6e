#pragma once

#include "spine/registry/TaskObjectId.h"
#include "world/camera/ICameraFocusable.h"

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
