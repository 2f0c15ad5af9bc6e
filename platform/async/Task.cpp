#include "platform/async/Task.h"

#include <string>

#include "platform/async/FrameScheduler.h"
#include "platform/core/Log.h"

namespace Engine::detail {

bool IsCanceled(const std::exception_ptr& error) noexcept {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::coroutine_handle<> TaskPromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> self) noexcept {
    TaskPromiseBase& promise = *_promise;
    if (promise._forgotten) {
        promise.ReportForgottenEnd();
        self.destroy();
        return std::noop_coroutine();
    }
    if (TaskObserver* observer = std::exchange(promise._observer, nullptr)) return observer->OnTaskDone();
    return std::noop_coroutine();
}

TaskPromiseBase::~TaskPromiseBase() {
    if (TaskObserver* observer = std::exchange(_observer, nullptr)) observer->OnTaskAbandoned();
    if (_owner != nullptr) _owner->Release(*this);
}

void TaskPromiseBase::SetObserver(TaskObserver* observer) {
    if (_observer != nullptr && _observer != observer)
        throw std::logic_error("This task is already awaited; Share() it to await it more than once");
    _observer = observer;
}

void TaskPromiseBase::Start() {
    if (!MarkStarted()) return;
    _self.resume();
}

void TaskPromiseBase::Forget() {
    const std::coroutine_handle<> self = _self;
    if (self.done()) {
        ReportForgottenEnd();
        self.destroy();
        return;
    }
    _forgotten = true;
    if (FrameScheduler* scheduler = FrameScheduler::Current()) scheduler->Adopt(*this);
    // Resuming may end and free the frame: nothing of it is touched afterwards.
    if (MarkStarted()) self.resume();
}

void TaskPromiseBase::ReportForgottenEnd() noexcept {
    if (!_exception) return;
    try {
        std::rethrow_exception(_exception);
    } catch (const OperationCanceled&) {
        // Cancellation is how a forgotten task is meant to stop.
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception in a forgotten task: ") + error.what());
    } catch (...) {
        Log::Error("Exception in a forgotten task: unknown exception");
    }
}

}  // namespace Engine::detail
