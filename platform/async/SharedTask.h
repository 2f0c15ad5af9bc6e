#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/async/Task.h"

namespace Engine {

// A started task whose result any number of coroutines may await (copies
// share it). From Task::Share(). Each awaiter gets a copy of the result, or
// the failure rethrown; an awaiter already waiting when the task ends
// continues at the first pass that sees it ended (that pass or the next).
// The last copy to go frees the task's frame, ended or not.
template <typename T>
class SharedTask {
    class State final : public detail::TaskObserver {
    public:
        explicit State(std::coroutine_handle<detail::TaskPromise<T>> task) noexcept : _task(task) {}
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State() {
            _task.promise().ClearObserver(this);
            _task.destroy();
        }
        std::coroutine_handle<> OnTaskDone() noexcept override {
            _done = true;
            return std::noop_coroutine();
        }
        void OnTaskAbandoned() noexcept override {}

        std::coroutine_handle<detail::TaskPromise<T>> _task;
        bool _done = false;
    };

public:
    class Awaiter : public FrameWait {
    public:
        Awaiter(std::shared_ptr<State> state, CancellationToken token) noexcept
            : FrameWait(WaitCondition::Flag(&state->_done), std::move(token)), _state(std::move(state)) {}

        auto await_resume() const -> std::conditional_t<std::is_void_v<T>, void, T> {
            FrameWait::await_resume();
            if constexpr (std::is_void_v<T>) {
                _state->_task.promise().Value();
            } else {
                return _state->_task.promise().Value();
            }
        }

    private:
        std::shared_ptr<State> _state;
    };

    SharedTask() noexcept = default;

    bool IsValid() const noexcept { return _state != nullptr; }
    bool IsCompleted() const noexcept { return _state && _state->_done; }
    bool IsFaulted() const noexcept {
        return IsCompleted() && _state->_task.promise().Exception() &&
               !detail::IsCanceled(_state->_task.promise().Exception());
    }
    bool IsCanceled() const noexcept {
        return IsCompleted() && detail::IsCanceled(_state->_task.promise().Exception());
    }
    // The result once completed (its failure rethrown); std::logic_error before.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("The task has not completed");
        if constexpr (std::is_void_v<T>) {
            _state->_task.promise().Value();
        } else {
            return static_cast<const T&>(_state->_task.promise().Value());
        }
    }

    Awaiter operator co_await() const { return WithCancellation({}); }
    // Awaits with a token: cancelling ends this awaiter's wait only, not the task.
    Awaiter WithCancellation(CancellationToken token) const {
        if (!_state) throw std::logic_error("Awaiting an empty shared task");
        return Awaiter(_state, std::move(token));
    }

private:
    friend class Task<T>;
    explicit SharedTask(std::shared_ptr<State> state) noexcept : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

template <typename T>
SharedTask<T> Task<T>::Share() {
    if (!_handle) return {};
    if (_handle.promise().HasObserver()) throw std::logic_error("A task being awaited cannot be shared");
    auto state = std::make_shared<typename SharedTask<T>::State>(_handle);
    _handle.promise().SetObserver(state.get());
    const Handle handle = std::exchange(_handle, {});
    if (handle.done()) state->_done = true;
    else handle.promise().Start();
    return SharedTask<T>(std::move(state));
}

}  // namespace Engine
