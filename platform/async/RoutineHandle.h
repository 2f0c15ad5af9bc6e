#pragma once

#include <memory>

namespace Engine {

namespace detail {
struct RoutineState;
}

// Names a started routine. Empty when the start was refused. Copies name the
// same routine; it is safe to keep one after the routine, its host or the
// runtime is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // False for a handle from a refused start.
    explicit operator bool() const noexcept { return _started; }
    bool IsRunning() const noexcept;
    // Same as StopRoutine(*this).
    void Stop() const;

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) noexcept {
        return !a._state.owner_before(b._state) && !b._state.owner_before(a._state);
    }

private:
    friend class FrameScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)), _started(true) {}

    std::weak_ptr<detail::RoutineState> _state;
    bool _started = false;
};

}  // namespace Engine
