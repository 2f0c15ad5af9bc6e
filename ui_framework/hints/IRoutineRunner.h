#pragma once

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"

namespace Brask::UICore {

// Where hints run their routines: the game root's runner once the spine
// injects it, the UI facade until then.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    // An empty handle when the runner refuses (it says why).
    // Stopping goes through the handle, which stays safe after the runner is gone.
    virtual Engine::RoutineHandle StartRoutine(Engine::Routine routine) = 0;
};

}  // namespace Brask::UICore
