#pragma once

#include <memory>

#include "platform/async/FrameWait.h"
#include "platform/core/AsyncOperation.h"

namespace Engine {

// Task wait for a scene load or unload: ends at the first pass that sees the
// operation done (the load's frame, as the runtime finishes loads before the
// pass). It does not throw on a failed load: check Failed(). `co_await op` on a
// std::shared_ptr<AsyncOperation> does the same without a token.
class WaitForOperation : public FrameWait {
public:
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> operation, CancellationToken token = {}) noexcept
        : FrameWait({}, std::move(token)), _operation(std::move(operation)) {
        if (_operation) SetCondition(WaitCondition::Until(_operation.get(), &IsDone));
    }

private:
    static bool IsDone(void* operation) { return static_cast<AsyncOperation*>(operation)->IsDone(); }
    std::shared_ptr<AsyncOperation> _operation;
};

inline WaitForOperation operator co_await(const std::shared_ptr<AsyncOperation>& operation) noexcept {
    return WaitForOperation(operation);
}

}  // namespace Engine
