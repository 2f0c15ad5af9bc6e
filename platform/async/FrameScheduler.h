#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/RoutineHandle.h"

namespace Engine {

class Runtime;
class Component;
class FrameWait;
class Routine;

namespace detail {
struct RoutineState;
class TaskPromiseBase;
}  // namespace detail

// The one point of the frame where routines step and task waits end. Each
// runtime gets one on first use, run by a frame hook at FramePhase::AfterUpdate
// and owned by that hook, so it goes with the runtime: what is still pending
// then is freed (routines, forgotten tasks) or left inert (tasks owned by a
// Task object, which frees them later). A pass steps the routines started
// before it, in start order, then resumes the task waits that are met, in the
// order they began; waits begun during the pass are checked in it too.
//
// Without a runtime (pure unit tests), make one by hand: it is the current
// scheduler while it lives (the innermost one wins over a runtime's), each
// RunOnce() counts as one frame, and time is read from Engine::Time.
class FrameScheduler {
public:
    FrameScheduler();
    ~FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // The innermost hand-made scheduler, else the current runtime's (made on
    // first use), else null.
    static FrameScheduler* Current();
    static FrameScheduler& For(Runtime& runtime);

    // One pass. Ignored when called from inside a pass.
    void RunOnce();
    // The frame waits count in: Time::FrameCount() for a runtime's scheduler,
    // the number of passes run for a hand-made one.
    std::int64_t Frame() const;

    RoutineHandle StartRoutine(Component& host, Routine routine);
    // A handle knows its scheduler.
    static void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines(Component& host);

    size_t RunningRoutineCount() const;
    size_t PendingWaitCount() const { return _waits.size() - _waitHoles; }
    size_t ForgottenTaskCount() const;

private:
    friend class FrameWait;
    friend class detail::TaskPromiseBase;
    struct RuntimeTag {};

    FrameScheduler(Runtime& runtime, RuntimeTag);

    void Add(FrameWait& wait);
    void Remove(FrameWait& wait) noexcept;
    void Adopt(detail::TaskPromiseBase& task) noexcept;
    void Release(detail::TaskPromiseBase& task) noexcept;

    void StepRoutines();
    void ResumeWaits();
    void Advance(detail::RoutineState& state);
    void End(detail::RoutineState& state);
    void ReportException(detail::RoutineState& state, const std::exception_ptr& error);
    void Compact();

    Runtime* _runtime = nullptr;
    FrameScheduler* _previous = nullptr;  // hand-made ones nest
    std::int64_t _passes = 0;
    bool _inPass = false;
    bool _tearingDown = false;

    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
    bool _routinesEnded = false;
    std::vector<FrameWait*> _waits;
    size_t _waitHoles = 0;
    detail::TaskPromiseBase* _forgotten = nullptr;  // intrusive list of tasks that own themselves
};

}  // namespace Engine
