#include "platform/async/WhenAll.h"

namespace Engine {

namespace detail {

WhenAllAwaiter::~WhenAllAwaiter() {
    for (TaskPromiseBase* task : _tasks) task->ClearObserver(this);
}

bool WhenAllAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    _awaiting = awaiting;
    // One count for this loop, so a task ending synchronously cannot finish the wait early.
    _remaining = 1;
    for (TaskPromiseBase* task : _tasks) {
        if (task->IsStarted() && task->IsDone()) continue;
        task->SetObserver(this);
        ++_remaining;
        if (task->MarkStarted()) task->Self().resume();
    }
    return --_remaining != 0;
}

std::coroutine_handle<> WhenAllAwaiter::OnTaskDone() noexcept {
    return --_remaining == 0 ? _awaiting : std::noop_coroutine();
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::vector<detail::TaskPromiseBase*> promises;
    promises.reserve(tasks.size());
    for (const auto& task : tasks) promises.push_back(&detail::CheckedPromise(task));
    co_await detail::WhenAllAwaiter(std::move(promises));
    for (const auto& task : tasks) detail::CheckedPromise(task).RethrowIfFailed();
}

}  // namespace Engine
