/*
 * Turns a cancellation request into an exception or a flag to poll.
 */
#include "platform/async/CancellationToken.h"

#include "platform/async/OperationCanceled.h"

namespace Engine {

namespace {
const bool kNeverCanceled = false;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

const bool* CancellationToken::CanceledFlag() const noexcept {
    // Points into the shared state, which a token or source must keep alive.
    return _state != nullptr ? &_state->canceled : &kNeverCanceled;
}

}  // namespace Engine
