#include "platform/async/Routine.h"

#include "platform/async/FrameScheduler.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

Routine::promise_type::~promise_type() {
    if (_child) _child.destroy();
}

std::suspend_always Routine::promise_type::yield_value(Routine nested) noexcept {
    _child = nested.Release();
    if (!_child) return Wait(WaitCondition());
    _child.promise()._parent = Handle::from_promise(*this);
    _childPending = true;
    // The scheduler sees the pending child and runs it before looking at this wait.
    return Wait(WaitCondition());
}

std::suspend_always Routine::promise_type::yield_value(RoutineHandle other) noexcept {
    _awaited = std::move(other);
    return Wait(WaitCondition::Until(&_awaited,
                                     [](void* handle) { return !static_cast<RoutineHandle*>(handle)->IsRunning(); }));
}

std::suspend_always Routine::promise_type::yield_value(std::shared_ptr<AsyncOperation> operation) noexcept {
    _operation = std::move(operation);
    if (!_operation) return Wait(WaitCondition());
    return Wait(WaitCondition::Until(_operation.get(),
                                     [](void* op) { return static_cast<AsyncOperation*>(op)->IsDone(); }));
}

RoutineHandle StartRoutine(Component& host, Routine routine) {
    FrameScheduler* scheduler = FrameScheduler::Current();
    if (scheduler == nullptr) {
        Log::Error("Coroutine couldn't be started: no engine runtime is running", &host);
        return {};
    }
    return scheduler->StartRoutine(host, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) { FrameScheduler::StopRoutine(handle); }

void StopAllRoutines(Component& host) {
    if (FrameScheduler* scheduler = FrameScheduler::Current()) scheduler->StopAllRoutines(host);
}

}  // namespace Engine
