#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace Tundralis::CloudSave {

// The tasks an object starts without waiting for them. They belong to the
// object: freeing it frees their frames, so none continues into a freed
// owner. A failure other than cancellation is logged as an error when it
// happens, with the causes attached to it.
class CloudTasks {
public:
    CloudTasks() = default;
    CloudTasks(const CloudTasks&) = delete;
    CloudTasks& operator=(const CloudTasks&) = delete;

    // Runs the task now up to its first wait and keeps it.
    void Start(Engine::Task<void> task);
    // Frees every task still running.
    void Clear() { _tasks.clear(); }
    std::size_t RunningCount() const;

    // "outer: cause: cause of cause".
    static std::string Describe(const std::exception& error);
    static std::string Describe(const std::exception_ptr& error);

private:
    static Engine::Task<void> Observed(Engine::Task<void> task);

    std::vector<Engine::Task<void>> _tasks;
};

}  // namespace Tundralis::CloudSave
