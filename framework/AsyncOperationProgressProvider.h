#pragma once

#include <memory>

#include "framework/IProgressProvider.h"
#include "platform/core/AsyncOperation.h"

namespace Brask {

// Progress of an engine load, or a fake one that is always complete.
class AsyncOperationProgressProvider : public IProgressProvider {
public:
    AsyncOperationProgressProvider();  // fake: reports 1
    // Throws ArgumentNullError when the operation is missing.
    explicit AsyncOperationProgressProvider(std::shared_ptr<Engine::AsyncOperation> asyncOperation);

    float GetProgress() const override;

    // One shared fake provider, created on first use.
    static AsyncOperationProgressProvider& FakeCompleted();

private:
    std::shared_ptr<Engine::AsyncOperation> _asyncOperation;
    bool _isFake = false;
};

}  // namespace Brask
