#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/async/RecycledBlocks.h"
#include "platform/async/Task.h"

namespace Engine {

// Bridges a callback into tasks: the callback sets the outcome, tasks from
// GetTask() await it. Copies share one outcome (so a copy can live in a
// std::function callback). Setting the outcome runs nothing inline: awaiters
// continue at the next scheduler pass. A source never completed leaves its
// awaiters waiting until their owners free them. Results are copied to each
// task, so T must be copyable.
template <typename T = void>
class TaskCompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        bool completed = false;
        bool canceled = false;
        std::optional<Stored> value;
        std::exception_ptr error;
    };

    class Awaiter : public FrameWait {
    public:
        Awaiter(std::shared_ptr<State> state, CancellationToken token) noexcept
            : FrameWait(WaitCondition::Flag(&state->completed), std::move(token)), _state(std::move(state)) {}

        auto await_resume() const -> std::conditional_t<std::is_void_v<T>, void, T> {
            FrameWait::await_resume();
            if (_state->canceled) throw OperationCanceled();
            if (_state->error) std::rethrow_exception(_state->error);
            if constexpr (!std::is_void_v<T>) return T(*_state->value);
        }

    private:
        std::shared_ptr<State> _state;
    };

    static Task<T> Await(std::shared_ptr<State> state, CancellationToken token) {
        if constexpr (std::is_void_v<T>) {
            co_await Awaiter(std::move(state), std::move(token));
        } else {
            co_return co_await Awaiter(std::move(state), std::move(token));
        }
    }

public:
    TaskCompletionSource() : _state(MakeState()) {}

    // A new task for each call, all awaiting the one outcome. A cancelled
    // token ends that task's wait with OperationCanceled.
    Task<T> GetTask(CancellationToken token = {}) const { return Await(_state, std::move(token)); }
    bool IsCompleted() const noexcept { return _state->completed; }

    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (_state->completed) return false;
        _state->value.emplace();
        _state->completed = true;
        return true;
    }
    template <typename U = Stored>
        requires(!std::is_void_v<T> && std::is_constructible_v<Stored, U &&>)
    bool TrySetResult(U&& value) {
        if (_state->completed) return false;
        _state->value.emplace(std::forward<U>(value));
        _state->completed = true;
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->completed || !error) return false;
        _state->error = std::move(error);
        _state->completed = true;
        return true;
    }
    bool TrySetCanceled() {
        if (_state->completed) return false;
        _state->canceled = true;
        _state->completed = true;
        return true;
    }

    // As the Try forms, throwing std::logic_error when already completed.
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) ThrowCompleted();
    }
    template <typename U = Stored>
        requires(!std::is_void_v<T> && std::is_constructible_v<Stored, U &&>)
    void SetResult(U&& value) {
        if (!TrySetResult(std::forward<U>(value))) ThrowCompleted();
    }
    void SetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("SetException needs an exception");
        if (!TrySetException(std::move(error))) ThrowCompleted();
    }
    void SetCanceled() {
        if (!TrySetCanceled()) ThrowCompleted();
    }

private:
    // From recycled blocks: a source made for each request of a retry loop
    // then allocates nothing once the loop runs.
    static std::shared_ptr<State> MakeState() {
        if constexpr (alignof(State) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            return std::allocate_shared<State>(detail::RecycledAllocator<State>());
        else
            return std::make_shared<State>();
    }

    [[noreturn]] static void ThrowCompleted() {
        throw std::logic_error("The task completion source has already completed");
    }

    std::shared_ptr<State> _state;
};

}  // namespace Engine
