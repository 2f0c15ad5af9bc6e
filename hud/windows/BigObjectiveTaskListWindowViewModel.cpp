/*
 * Gathers a task list's header and groups at construction and afterwards answers questions about
 * progress. The header and the task sequence are copies taken once, while completion is asked of
 * the session on each call, so the counts follow the story without a new view model.
 */
#include "hud/windows/BigObjectiveTaskListWindowViewModel.h"

#include <utility>

#include "hud/windows/BigObjectiveHeader.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/ITaskLookup.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "world/objectives/BigObjectiveTaskConfig.h"

namespace Tundralis::UI {

BigObjectiveTaskListWindowViewModel::BigObjectiveTaskListWindowViewModel(
    const Gameplay::BigObjectiveTaskConfig& config, std::vector<BigObjectiveTaskGroup> requiredTasks,
    IGameplaySessionTasks* session, const Gameplay::Tasks::ITaskLookup* tasks)
    : RequiredTasks(std::move(requiredTasks)), SessionModel(session), _tasks(tasks) {
    // Must come before the header is made, since the header looks for the range's end task in this
    // list.
    if (session != nullptr) CurrentTasks = session->CurrentTaskSettings();
    const BigObjectiveHeader header = BigObjectiveHeader::Of(config, CurrentTasks);
    TaskDescription = header.description;
    TaskIcon = header.icon;
    TaskTitle = header.title;
    Offset = header.offset;
    TaskIconScale = header.iconScale;
}

bool BigObjectiveTaskListWindowViewModel::IsCompleted(const Gameplay::Tasks::TaskSettings& task) const {
    return SessionModel != nullptr && SessionModel->CheckTaskCompleted(task.Guid());
}

int BigObjectiveTaskListWindowViewModel::CompletedCount(const BigObjectiveTaskGroup& group) const {
    int count = 0;
    // Null entries are passed over and do not count as completed.
    for (const Gameplay::Tasks::TaskSettings* task : group.Tasks) count += task != nullptr && IsCompleted(*task) ? 1 : 0;
    return count;
}

void BigObjectiveTaskListWindowViewModel::ShowFirstUnfinished(const BigObjectiveTaskGroup& group) const {
    for (const Gameplay::Tasks::TaskSettings* task : group.Tasks) {
        if (task == nullptr || IsCompleted(*task)) continue;
        Gameplay::Tasks::Task* running = _tasks != nullptr ? _tasks->GetTask(task->Guid()) : nullptr;
        if (running != nullptr) running->ShowTarget();
        // Leaves after the first unfinished task even when it is not running. With A done, B
        // unfinished but not running and C running, nothing is shown and C is not tried.
        return;
    }
}

}  // namespace Tundralis::UI
