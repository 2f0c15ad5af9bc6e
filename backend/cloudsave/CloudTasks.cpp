/*
 * Runs tasks nobody awaits: each is wrapped so that its failure ends in the log, then kept in a
 * list that owns it until a later start finds it completed.
 */
#include "backend/cloudsave/CloudTasks.h"

#include <algorithm>
#include <utility>

#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"

namespace Tundralis::CloudSave {

std::string CloudTasks::Describe(const std::exception& error) {
    std::string text = error.what();
    try {
        // Does nothing when no cause is attached, which ends the recursion. An error "A" thrown
        // with "B" nested in it gives "A: B".
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        text += ": " + Describe(cause);
    } catch (...) {
        text += ": unknown failure";
    }
    return text;
}

std::string CloudTasks::Describe(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Describe(e);
    } catch (...) {
        return "unknown failure";
    }
}

Engine::Task<void> CloudTasks::Observed(Engine::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (const Engine::OperationCanceled&) {
        // How an owner stops its tasks.
    } catch (const std::exception& error) {
        Engine::Log::Error("Exception in a forgotten task: " + Describe(error));
    }
}

void CloudTasks::Start(Engine::Task<void> task) {
    // Completed tasks are dropped only here, so the list may hold some until the next start;
    // RunningCount leaves them out.
    std::erase_if(_tasks, [](const Engine::Task<void>& t) { return t.IsCompleted(); });
    // Stored before it is started, so the list already owns the frame when the task stops at its
    // first wait.
    _tasks.push_back(Observed(std::move(task)));
    _tasks.back().Start();
}

std::size_t CloudTasks::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const Engine::Task<void>& t) { return !t.IsCompleted(); }));
}

}  // namespace Tundralis::CloudSave
