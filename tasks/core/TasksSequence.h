#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tasks/core/ITaskGuidProvider.h"
#include "tasks/core/ITaskLookup.h"
#include "tasks/core/Task.h"

namespace Tundralis::Gameplay::Tasks {

class TaskSettings;

// The runtime tasks of one gameplay scene in order. It decides which task is
// current, which is the furthest ever reached and which are completed, and
// keeps these as GUIDs in the provider (the session's saved data). A task's
// Index is its position here.
class TasksSequence : public ITaskLookup {
public:
    // Takes the tasks; fixes the latest reached task and, when the saved
    // current GUID names no task, assigns the first uncompleted one. A GUID met
    // twice keeps its first task (logged).
    TasksSequence(std::vector<std::unique_ptr<Task>> tasks, ITaskGuidProvider* taskGuidProvider);
    ~TasksSequence() override;
    TasksSequence(const TasksSequence&) = delete;
    TasksSequence& operator=(const TasksSequence&) = delete;

    // Null once completed, or when no task has the current GUID.
    Task* CurrentTask() const;
    const std::string& CurrentTaskGuid() const { return _taskGuidProvider->CurrentTaskGuid(); }
    void SetCurrentTaskGuid(std::string guid) { _taskGuidProvider->SetCurrentTaskGuid(std::move(guid)); }
    const std::string& LatestReachedTaskGuid() const { return _taskGuidProvider->LatestReachedTaskGuid(); }
    void SetLatestReachedTaskGuid(std::string guid) { _taskGuidProvider->SetLatestReachedTaskGuid(std::move(guid)); }
    const std::vector<std::string>& CompletedTasksGuids() const { return _taskGuidProvider->CompletedTasksGuids(); }
    Task* LatestReachedTask() const;
    int TaskCount() const { return static_cast<int>(_tasks.size()); }
    const std::vector<std::unique_ptr<Task>>& Tasks() const { return _tasks; }
    bool IsCompleted() const { return _isCompleted; }

    Task* GetTask(const std::string& guid) const override;
    // Whether the GUID is in the completed list (GUIDs of other scenes count too).
    bool CheckTaskCompleted(const std::string& guid) const;
    bool CheckTaskCompleted(const TaskSettings* taskSettings) const;

    // Completes the current task, then makes the next uncompleted one current and starts it.
    void Progress();
    void CompleteCurrentTask();
    void TryStartNextTask();
    // Makes the first uncompleted task current, skipping expired ones; marks
    // the sequence completed when none is left.
    void TryAssignUncompletedTask();
    // Marks the task completed without starting it.
    void SkipTask(Task* task);
    Task* TryFindUncompletedTask() const;
    // The task with the highest index among the current and the completed ones.
    Task* GetLatestTaskReached() const;
    void UpdateLatestTaskReached();
    // Before the latest reached task and allowed to expire.
    bool CheckExpired(const Task* task) const;
    // Only moves the current GUID; nothing is started.
    void TrySetCurrentTask(int index);

private:
    std::vector<std::unique_ptr<Task>> _tasks;
    std::unordered_map<std::string, Task*> _tasksByGuid;
    // The task of the current GUID as last looked up: asked for several times
    // a frame, it costs a compare of the GUID while that stays the same.
    mutable std::string _lookedUpGuid;
    mutable Task* _lookedUpTask = nullptr;
    mutable bool _lookedUp = false;
    ITaskGuidProvider* _taskGuidProvider;
    bool _isCompleted = false;
};

}  // namespace Tundralis::Gameplay::Tasks
