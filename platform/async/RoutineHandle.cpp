#include "platform/async/RoutineHandle.h"

#include "platform/async/FrameScheduler.h"
#include "platform/async/RoutineState.h"

namespace Engine {

bool RoutineHandle::IsRunning() const noexcept {
    const std::shared_ptr<detail::RoutineState> state = _state.lock();
    return state != nullptr && !state->finished;
}

void RoutineHandle::Stop() const { StopRoutine(*this); }

}  // namespace Engine
