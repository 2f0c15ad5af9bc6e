#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "platform/async/RecycledBlocks.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/WaitCondition.h"
#include "platform/async/WaitForFrames.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/async/WaitForSecondsRealtime.h"
#include "platform/async/WaitUntil.h"
#include "platform/async/WaitWhile.h"
#include "platform/core/AsyncOperation.h"

namespace Engine {

class Component;
class FrameScheduler;

// A frame-stepped routine: a coroutine that only yields.
//
//   Routine Blink(Lamp* lamp) {
//       for (int i = 0; i < 3; ++i) {
//           lamp->Toggle();
//           co_yield WaitForSeconds(0.5f);
//       }
//       co_yield nullptr;                   // the next frame (the one form for it)
//       co_yield WaitForFrames(3);          // three frames later
//       co_yield WaitForSecondsRealtime(1); // also runs at time scale 0
//       co_yield WaitUntil([lamp] { return lamp->IsOff(); });
//       co_yield WaitWhile([lamp] { return lamp->IsBusy(); });
//       co_yield Fade(lamp);                // nested: runs at once, we go on when it ends
//       co_yield otherHandle;               // until another started routine ends
//       co_yield sceneLoad;                 // std::shared_ptr<AsyncOperation>: until done
//   }
//
// It does nothing until started with StartRoutine(host, routine), which runs
// it at once up to its first yield; the scheduler then resumes it at the
// AfterUpdate pass of the frame its wait ends in. It ends with its host: when
// the host is destroyed (or marked for it) or disabled, even if enabled again.
// An exception escaping it is logged and ends it (and the routines it nests);
// nothing else is affected. `co_await` does not compile inside a routine.
class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is freed with its object.
    ~Routine();

    explicit operator bool() const noexcept { return static_cast<bool>(_handle); }

private:
    friend class FrameScheduler;
    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    Handle Release() noexcept { return std::exchange(_handle, {}); }

    Handle _handle;
};

class Routine::promise_type {
public:
    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    // Destroying a frame destroys the nested routine it waits for.
    ~promise_type();

    // Frames are recycled: a routine started in a steady state allocates nothing.
    static void* operator new(std::size_t size) { return detail::RecycledBlocks::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::RecycledBlocks::Give(frame, size); }

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) noexcept { return Wait(WaitCondition::Frames(1)); }
    std::suspend_always yield_value(WaitForFrames wait) noexcept { return Wait(WaitCondition::Frames(wait.Count())); }
    std::suspend_always yield_value(WaitForSeconds wait) noexcept {
        return Wait(WaitCondition::Seconds(wait.Seconds(), DelayClock::Scaled));
    }
    std::suspend_always yield_value(WaitForSecondsRealtime wait) noexcept {
        return Wait(WaitCondition::Seconds(wait.Seconds(), DelayClock::Realtime));
    }
    // The wait object stays in this frame (a temporary of the yield or a local).
    template <typename F>
    std::suspend_always yield_value(const WaitUntil<F>& wait) noexcept {
        return Wait(wait.Condition());
    }
    template <typename F>
    std::suspend_always yield_value(const WaitWhile<F>& wait) noexcept {
        return Wait(wait.Condition());
    }
    std::suspend_always yield_value(Routine nested) noexcept;
    std::suspend_always yield_value(RoutineHandle other) noexcept;
    std::suspend_always yield_value(std::shared_ptr<AsyncOperation> operation) noexcept;

    // Routines only yield; tasks are the coroutines that await.
    template <typename U>
    void await_transform(U&&) = delete;

private:
    friend class FrameScheduler;
    std::suspend_always Wait(const WaitCondition& condition) noexcept {
        _wait = condition;
        return {};
    }

    WaitCondition _wait;
    Handle _child;   // the nested routine this one waits for (owned)
    Handle _parent;  // the routine waiting for this one
    bool _childPending = false;
    std::exception_ptr _exception;
    std::shared_ptr<AsyncOperation> _operation;
    RoutineHandle _awaited;
};

// Starts `routine` on `host` and runs it to its first yield. A host that is
// not active and enabled refuses with an error and an empty handle.
RoutineHandle StartRoutine(Component& host, Routine routine);
// Ends the routine and every routine it nests; their frames are freed now
// (or, for the routine that is running, when it next suspends). Ignores an
// empty or finished handle.
void StopRoutine(const RoutineHandle& handle);
// Stops every routine started on `host`.
void StopAllRoutines(Component& host);

}  // namespace Engine
