#pragma once

#include "platform/async/FrameWait.h"

namespace Engine {

// Task wait that ends normally once the token is cancelled (a token that
// cannot be cancelled waits until its task is destroyed). Also what
// `co_await token` does.
class WaitForCancellation : public FrameWait {
public:
    explicit WaitForCancellation(const CancellationToken& token) noexcept
        : FrameWait(WaitCondition::Flag(token.CanceledFlag())), _watched(token) {}

private:
    CancellationToken _watched;  // keeps the polled flag alive
};

inline WaitForCancellation operator co_await(const CancellationToken& token) noexcept {
    return WaitForCancellation(token);
}

}  // namespace Engine
