#include "platform/async/FrameWait.h"

#include <stdexcept>

#include "platform/async/FrameScheduler.h"
#include "platform/async/OperationCanceled.h"

namespace Engine {

FrameWait::FrameWait(WaitCondition condition, CancellationToken token) noexcept
    : _condition(condition), _token(std::move(token)) {}

FrameWait::~FrameWait() {
    if (_scheduler != nullptr) _scheduler->Remove(*this);
}

bool FrameWait::await_ready() {
    _outcome = Outcome::Pending;
    _error = nullptr;
    if (_token.IsCancellationRequested()) {
        _outcome = Outcome::Canceled;
        return true;
    }
    try {
        if (_condition.IsMetAtOnce()) {
            _outcome = Outcome::Met;
            return true;
        }
    } catch (...) {
        _outcome = Outcome::Failed;
        _error = std::current_exception();
        return true;
    }
    return false;
}

void FrameWait::await_suspend(std::coroutine_handle<> awaiting) {
    if (!Schedule(awaiting))
        throw std::logic_error("No frame scheduler: waits need a running engine or an Engine::FrameScheduler");
}

bool FrameWait::Schedule(std::coroutine_handle<> awaiting) noexcept {
    FrameScheduler* scheduler = FrameScheduler::Current();
    if (scheduler == nullptr) return false;
    _awaiting = awaiting;
    _outcome = Outcome::Pending;
    scheduler->Add(*this);
    return true;
}

void FrameWait::await_resume() const {
    switch (_outcome) {
        case Outcome::Canceled: throw OperationCanceled();
        case Outcome::Failed: std::rethrow_exception(_error);
        case Outcome::Pending:
        case Outcome::Met: break;
    }
}

}  // namespace Engine
