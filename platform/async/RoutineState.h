#pragma once

#include <cstdint>

#include "platform/async/Routine.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {

class FrameScheduler;

namespace detail {

// One started routine as the scheduler keeps it: the chain of nested frames
// from the started one (root) to the innermost (leaf), and its host.
struct RoutineState {
    Routine::Handle root;
    Routine::Handle leaf;
    Ref<Component> host;
    std::uint32_t disableCount = 0;  // the host's count at start; a change ends the routine
    FrameScheduler* scheduler = nullptr;
    bool running = false;        // some frame of the chain is executing now
    bool stopRequested = false;  // stop asked while running: done when it suspends
    bool finished = false;
};

}  // namespace detail
}  // namespace Engine
