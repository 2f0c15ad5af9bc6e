/*
 * Drives progress through an ordered task list whose saved state is GUIDs in the provider.
 * Progress records the current GUID as completed, picks the first task in list order that is not
 * recorded, and starts it. The completed flag lives only in this object, and nothing here clears
 * it once set.
 */
#include "tasks/core/TasksSequence.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

TasksSequence::TasksSequence(std::vector<std::unique_ptr<Task>> tasks, ITaskGuidProvider* taskGuidProvider)
    : _tasks(std::move(tasks)), _taskGuidProvider(taskGuidProvider) {
    if (_taskGuidProvider == nullptr) throw std::invalid_argument("A task sequence needs a task GUID provider");
    // Walks the member, because the parameter has already been moved from.
    for (const auto& task : _tasks) {
        if (!task) continue;
        const std::string& guid = task->GetTaskId();
        // emplace leaves an existing entry alone, so GetTask finds the first task. The duplicate
        // stays in `_tasks`, but completion goes by GUID, so completing one marks both.
        if (!_tasksByGuid.emplace(guid, task.get()).second)
            Engine::Log::Error("[TasksSequence] Duplicated task GUID " + guid + " at index " +
                               std::to_string(task->Index()) + "; the first task keeps it.");
    }
    // Must come before the assignment below, since CheckExpired compares against the latest
    // reached task.
    if (Task* latest = GetLatestTaskReached()) SetLatestReachedTaskGuid(latest->GetTaskId());
    if (CurrentTask() == nullptr) TryAssignUncompletedTask();
}

TasksSequence::~TasksSequence() = default;

Task* TasksSequence::CurrentTask() const {
    if (_isCompleted) return nullptr;
    const std::string& guid = CurrentTaskGuid();
    // The flag tells "never looked up" from a cached empty GUID. A null result is cached as well,
    // which holds because the GUID map does not change after construction.
    if (_lookedUp && guid == _lookedUpGuid) return _lookedUpTask;
    _lookedUpTask = GetTask(guid);
    _lookedUpGuid = guid;
    _lookedUp = true;
    return _lookedUpTask;
}

Task* TasksSequence::LatestReachedTask() const { return GetTask(LatestReachedTaskGuid()); }

Task* TasksSequence::GetTask(const std::string& guid) const {
    auto found = _tasksByGuid.find(guid);
    return found != _tasksByGuid.end() ? found->second : nullptr;
}

bool TasksSequence::CheckTaskCompleted(const std::string& guid) const {
    const auto& completed = CompletedTasksGuids();
    return std::find(completed.begin(), completed.end(), guid) != completed.end();
}

bool TasksSequence::CheckTaskCompleted(const TaskSettings* taskSettings) const {
    return taskSettings != nullptr && CheckTaskCompleted(taskSettings->Guid());
}

void TasksSequence::Progress() {
    CompleteCurrentTask();
    TryStartNextTask();
}

void TasksSequence::CompleteCurrentTask() {
    Task* current = CurrentTask();
    if (current == nullptr) return;
    current->Complete();
    std::string guid = CurrentTaskGuid();
    _taskGuidProvider->CompletedTasksGuids().push_back(std::move(guid));
}

void TasksSequence::TryStartNextTask() {
    // When this marks the sequence completed, CurrentTask returns null and nothing is started.
    TryAssignUncompletedTask();
    if (Task* current = CurrentTask()) current->Start();
}

void TasksSequence::TryAssignUncompletedTask() {
    while (true) {
        Task* task = TryFindUncompletedTask();
        if (task == nullptr) {
            _isCompleted = true;
            return;
        }
        if (CheckExpired(task)) {
            // Skipping records the GUID as completed, so the next search passes over this task and
            // the loop ends. With A, B, C in order, A and C completed and C the latest reached, B
            // is skipped if it can expire; then none is left and the sequence is completed.
            SkipTask(task);
            continue;
        }
        SetCurrentTaskGuid(task->GetTaskId());
        UpdateLatestTaskReached();
        return;
    }
}

void TasksSequence::SkipTask(Task* task) {
    if (task == nullptr) return;
    _taskGuidProvider->CompletedTasksGuids().push_back(task->GetTaskId());
}

Task* TasksSequence::TryFindUncompletedTask() const {
    for (const auto& task : _tasks)
        if (task && !CheckTaskCompleted(task->GetTaskId())) return task.get();
    return nullptr;
}

Task* TasksSequence::GetLatestTaskReached() const {
    Task* candidate = CurrentTask();
    // Completed GUIDs that belong to no task of this sequence are passed over, as they have no
    // index to compare.
    for (const std::string& guid : CompletedTasksGuids()) {
        Task* task = GetTask(guid);
        if (task == nullptr) continue;
        if (candidate == nullptr || task->Index() > candidate->Index()) candidate = task;
    }
    return candidate;
}

void TasksSequence::UpdateLatestTaskReached() {
    Task* current = CurrentTask();
    if (current == nullptr) return;
    Task* latest = LatestReachedTask();
    // The latest reached task only moves forward: with it at index 4, making the task at index 2
    // current leaves it at 4.
    if (latest != nullptr && latest->Index() >= current->Index()) return;
    SetLatestReachedTaskGuid(current->GetTaskId());
}

bool TasksSequence::CheckExpired(const Task* task) const {
    Task* latest = LatestReachedTask();
    if (latest == nullptr || task == nullptr) return false;
    // The comparison is strict, so the latest reached task itself does not expire. An earlier task
    // can still be uncompleted, for instance one injected before a point the player had already
    // reached.
    return task->Index() < latest->Index() && task->Settings().CanExpire();
}

void TasksSequence::TrySetCurrentTask(int index) {
    if (index < 0 || index >= TaskCount() || !_tasks[static_cast<size_t>(index)]) return;
    SetCurrentTaskGuid(_tasks[static_cast<size_t>(index)]->GetTaskId());
}

}  // namespace Tundralis::Gameplay::Tasks
