#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/DelayFrames.h"
#include "platform/async/FrameWait.h"
#include "platform/async/NextFrame.h"
#include "platform/async/OperationCanceled.h"
#include "platform/async/RecycledBlocks.h"
#include "platform/async/WaitForCancellation.h"
#include "platform/async/WaitForOperation.h"
#include "platform/async/WaitUntil.h"
#include "platform/async/WaitWhile.h"

namespace Engine {

class FrameScheduler;
template <typename T = void>
class Task;
template <typename T = void>
class SharedTask;

namespace detail {

// The side waiting for a task: told when it ends, or when its frame is
// destroyed before it ended.
class TaskObserver {
public:
    // The coroutine to continue with (symmetric transfer), or a no-op one.
    virtual std::coroutine_handle<> OnTaskDone() noexcept = 0;
    virtual void OnTaskAbandoned() noexcept = 0;

protected:
    ~TaskObserver() = default;
};

bool IsCanceled(const std::exception_ptr& error) noexcept;

class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase();

    // Frames are recycled, as routine frames are.
    static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RecycledBlocks::Give(frame, size); }

    class FinalAwaiter {
    public:
        explicit FinalAwaiter(TaskPromiseBase& promise) noexcept : _promise(&promise) {}
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) noexcept;
        void await_resume() const noexcept {}

    private:
        TaskPromiseBase* _promise;
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return FinalAwaiter(*this); }
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    std::coroutine_handle<> Self() const noexcept { return _self; }
    bool IsStarted() const noexcept { return _started; }
    bool IsDone() const noexcept { return _self.done(); }
    const std::exception_ptr& Exception() const noexcept { return _exception; }
    void RethrowIfFailed() const {
        if (_exception) std::rethrow_exception(_exception);
    }

    bool HasObserver() const noexcept { return _observer != nullptr; }
    // Throws std::logic_error when another side already waits for this task.
    void SetObserver(TaskObserver* observer);
    void ClearObserver(const TaskObserver* observer) noexcept {
        if (_observer == observer) _observer = nullptr;
    }
    // True when it had not started: the caller resumes it now.
    bool MarkStarted() noexcept { return !std::exchange(_started, true); }
    // Runs it now up to its first wait, if it never ran.
    void Start();
    // From now on the frame owns itself: it frees itself when it ends, logging
    // a failure other than cancellation; the scheduler frees it if it goes first.
    void Forget();

protected:
    void SetSelf(std::coroutine_handle<> self) noexcept { _self = self; }

private:
    friend class Engine::FrameScheduler;
    void ReportForgottenEnd() noexcept;

    std::coroutine_handle<> _self;
    TaskObserver* _observer = nullptr;
    std::exception_ptr _exception;
    bool _started = false;
    bool _forgotten = false;
    FrameScheduler* _owner = nullptr;  // the scheduler listing this forgotten task
    TaskPromiseBase* _prev = nullptr;
    TaskPromiseBase* _next = nullptr;
};

template <typename T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;

    template <typename U = T>
        requires std::is_constructible_v<T, U&&>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }

    T& Value() {
        RethrowIfFailed();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Value() const { RethrowIfFailed(); }
};

// `co_await task`: starts a task that has not run (symmetric transfer) and
// continues the awaiting coroutine when it ends, with its result or failure.
// If the awaited task's frame is destroyed first (its Task object freed
// elsewhere), the awaiter gets OperationCanceled at the next pass.
template <typename T, bool Move>
class TaskAwaiter final : public TaskObserver {
public:
    using Handle = std::coroutine_handle<TaskPromise<T>>;

    explicit TaskAwaiter(Handle task) noexcept : _task(task) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        if (_task) _task.promise().ClearObserver(this);
    }

    bool await_ready() const noexcept { return !_task || _task.done(); }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) {
        TaskPromise<T>& promise = _task.promise();
        promise.SetObserver(this);
        _awaiting = awaiting;
        if (promise.MarkStarted()) return _task;
        return std::noop_coroutine();
    }

    decltype(auto) await_resume() {
        if (_abandoned) throw OperationCanceled();
        if (!_task) throw std::logic_error("Awaiting an empty task");
        if constexpr (std::is_void_v<T>) {
            _task.promise().Value();
        } else if constexpr (Move) {
            return T(std::move(_task.promise().Value()));
        } else {
            return static_cast<T&>(_task.promise().Value());
        }
    }

    std::coroutine_handle<> OnTaskDone() noexcept override { return _awaiting; }

    void OnTaskAbandoned() noexcept override {
        _task = {};
        _abandoned = true;
        // With no scheduler left the awaiting coroutine stays suspended until its owner frees it.
        _resume.Schedule(_awaiting);
    }

private:
    Handle _task;
    std::coroutine_handle<> _awaiting;
    bool _abandoned = false;
    FrameWait _resume;
};

struct TaskAccess {
    template <typename T>
    static TaskPromise<T>* Promise(const Task<T>& task) noexcept {
        return task._handle ? &task._handle.promise() : nullptr;
    }
};

}  // namespace detail

// An asynchronous operation with a result of type T (void by default), as a
// C++20 coroutine. Lazy: its body does not run until it is awaited, started
// (Start), forgotten (Forget) or shared (Share).
//
//   Engine::Task<int> CountDown(Engine::CancellationToken token) {
//       co_await Engine::Delay(1.0f, Engine::DelayClock::Realtime, token);
//       co_await Engine::NextFrame();
//       co_await Engine::WaitUntil([] { return Ready(); }, token);
//       int a = co_await Other();             // another task; its exception reaches here
//       co_await Engine::WhenAll(std::move(x), std::move(y));
//       co_await sceneLoad;                   // std::shared_ptr<AsyncOperation>
//       co_return a;
//   }
//
// Lifetime rule: the Task object owns the coroutine frame. Destroying it frees
// the frame at once, wherever it is suspended: the frame's waits leave the
// scheduler, the tasks it awaits are freed with it, and a coroutine awaiting it
// gets OperationCanceled. Forget() hands the frame to itself instead.
// A Task is awaited by one coroutine; Share() gives a copyable SharedTask that
// any number may await. Every resumption after a suspension happens at the
// scheduler pass (AfterUpdate); nothing runs on another thread.
template <typename T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() noexcept = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    bool IsStarted() const noexcept { return _handle && _handle.promise().IsStarted(); }
    bool IsCompleted() const noexcept { return _handle && _handle.done(); }
    bool IsFaulted() const noexcept {
        return IsCompleted() && _handle.promise().Exception() && !detail::IsCanceled(_handle.promise().Exception());
    }
    bool IsCanceled() const noexcept { return IsCompleted() && detail::IsCanceled(_handle.promise().Exception()); }

    // Runs it now up to its first wait; this object keeps owning it.
    void Start() {
        if (_handle) _handle.promise().Start();
    }
    // The result of a completed task (its failure rethrown); std::logic_error before it completed.
    decltype(auto) Result() {
        if (!IsCompleted()) throw std::logic_error("The task has not completed");
        return _handle.promise().Value();
    }
    // Runs it without an awaiter: the frame owns itself from now on and frees
    // itself when it ends. A failure is logged once as an error; cancellation
    // (OperationCanceled) is an expected end and logs nothing. Throws
    // std::logic_error if another coroutine awaits it.
    void Forget() {
        if (!_handle) return;
        if (_handle.promise().HasObserver()) throw std::logic_error("A task being awaited cannot be forgotten");
        std::exchange(_handle, {}).promise().Forget();
    }
    // Starts it and keeps its result for every awaiter (SharedTask.h).
    SharedTask<T> Share();

    detail::TaskAwaiter<T, false> operator co_await() & noexcept { return detail::TaskAwaiter<T, false>(_handle); }
    detail::TaskAwaiter<T, true> operator co_await() && noexcept { return detail::TaskAwaiter<T, true>(_handle); }

private:
    friend promise_type;
    friend struct detail::TaskAccess;
    explicit Task(Handle handle) noexcept : _handle(handle) {}
    void Reset() noexcept {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    Handle _handle;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    SetSelf(handle);
    return Task<T>(handle);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    SetSelf(handle);
    return Task<void>(handle);
}

}  // namespace detail
}  // namespace Engine

#include "platform/async/SharedTask.h"
