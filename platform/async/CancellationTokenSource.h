#pragma once

#include <memory>

#include "platform/async/CancellationToken.h"

namespace Engine {

// Owner side of a cancellation request. Copies share one request; tokens stay
// valid after every source is gone.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const noexcept { return _state->canceled; }
    // Waits using the token end as cancelled at their next scheduler pass.
    void Cancel() noexcept { _state->canceled = true; }

private:
    std::shared_ptr<CancellationToken::State> _state;
};

}  // namespace Engine
