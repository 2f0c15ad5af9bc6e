#pragma once

#include <memory>

namespace Engine {

class CancellationTokenSource;

// Read side of a cancellation request. A default token is never cancelled.
// Waits poll it at the scheduler pass, so cancelling runs no code inline.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept { return _state != nullptr && _state->canceled; }
    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    // Throws OperationCanceled when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // The flag waits poll; a token that cannot be cancelled gives a flag that stays false.
    const bool* CanceledFlag() const noexcept;

private:
    friend class CancellationTokenSource;
    struct State {
        bool canceled = false;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace Engine
