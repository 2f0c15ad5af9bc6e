/*
 * Reports the progress of an engine operation, or a constant 1 for the fake provider, which has no
 * operation behind it.
 */
#include "framework/AsyncOperationProgressProvider.h"

#include "framework/ArgumentError.h"

namespace Brask {

AsyncOperationProgressProvider::AsyncOperationProgressProvider() : _isFake(true) {}

AsyncOperationProgressProvider::AsyncOperationProgressProvider(std::shared_ptr<Engine::AsyncOperation> asyncOperation)
    : _asyncOperation(std::move(asyncOperation)) {
    // Rejecting null here lets GetProgress use the operation without a check whenever the provider
    // is not fake.
    if (_asyncOperation == nullptr) throw ArgumentNullError("asyncOperation");
}

float AsyncOperationProgressProvider::GetProgress() const { return _isFake ? 1.0f : _asyncOperation->Progress(); }

AsyncOperationProgressProvider& AsyncOperationProgressProvider::FakeCompleted() {
    // Stateless, so it survives a whole-game reload unchanged.
    static AsyncOperationProgressProvider _fakeCompletedProvider;
    return _fakeCompletedProvider;
}

}  // namespace Brask
