#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/async/CancellationToken.h"
#include "platform/async/WaitCondition.h"

namespace Engine {

class FrameScheduler;

// Awaitable that suspends its coroutine until a condition is met and resumes
// it at the scheduler pass, never inline. Base of NextFrame, Delay, WaitUntil
// and the other task waits; it lives in the awaiting coroutine's frame and
// leaves the scheduler when destroyed, so a frame destroyed mid-wait is safe.
// A cancelled token ends the wait with OperationCanceled; an exception from
// the condition reaches the awaiter.
class FrameWait {
public:
    explicit FrameWait(WaitCondition condition = {}, CancellationToken token = {}) noexcept;
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;
    ~FrameWait();

    bool await_ready();
    // Throws std::logic_error when there is neither a runtime nor a hand-made scheduler.
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const;

    const WaitCondition& Condition() const noexcept { return _condition; }
    const CancellationToken& Token() const noexcept { return _token; }
    bool IsWaiting() const noexcept { return _scheduler != nullptr; }

    // Registers `awaiting` to be resumed once the condition is met, skipping
    // the checks of await_ready. False when there is no scheduler.
    bool Schedule(std::coroutine_handle<> awaiting) noexcept;

protected:
    void SetCondition(const WaitCondition& condition) noexcept { _condition = condition; }

private:
    friend class FrameScheduler;
    enum class Outcome : std::uint8_t { Pending, Met, Canceled, Failed };

    WaitCondition _condition;
    CancellationToken _token;
    std::coroutine_handle<> _awaiting;
    FrameScheduler* _scheduler = nullptr;
    std::size_t _slot = 0;
    Outcome _outcome = Outcome::Pending;
    std::exception_ptr _error;
};

}  // namespace Engine
