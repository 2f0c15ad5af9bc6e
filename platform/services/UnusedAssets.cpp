/*
 * Starts an unload operation that does no unloading itself: it counts the start, returns the
 * shared operation and completes it from a coroutine after the next-frame wait.
 */
#include "platform/services/UnusedAssets.h"

#include "platform/async/NextFrame.h"
#include "platform/async/Task.h"

namespace Engine {

namespace {
int& Started() {
    static int started = 0;
    return started;
}

Task<void> CompleteNextFrame(std::shared_ptr<UnloadUnusedAssetsOperation> operation) {
    // The coroutine holds its own shared pointer, so the operation survives the wait even if the
    // caller drops it.
    co_await NextFrame();
    operation->Complete();
}
}  // namespace

void UnloadUnusedAssetsOperation::Complete() {
    // Completed is raised once at most.
    if (_done) return;
    _done = true;
    Completed.Raise(*this);
}

std::shared_ptr<UnloadUnusedAssetsOperation> UnusedAssets::UnloadAsync() {
    auto operation = std::make_shared<UnloadUnusedAssetsOperation>();
    ++Started();
    CompleteNextFrame(operation).Forget();
    return operation;
}

int UnusedAssets::StartedCount() { return Started(); }

void UnusedAssets::Reset() { Started() = 0; }

}  // namespace Engine
