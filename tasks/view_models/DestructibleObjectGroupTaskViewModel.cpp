/*
 * Turns a group's cleared count and goal into a bar value and a text, both written by
 * UpdateProgress.
 */
#include "tasks/view_models/DestructibleObjectGroupTaskViewModel.h"

#include <algorithm>

namespace Tundralis::UI::Tasks {

DestructibleObjectGroupTaskViewModel::DestructibleObjectGroupTaskViewModel(
    Gameplay::Tasks::DestructibleObjectGroupTask& task, IModelsHolder& models)
    : TaskViewModel(task, models) {
    // The handler captures this, so the subscription must not outlive the view model; Dispose
    // resets it.
    _progressChanged = Engine::Subscription(task.OnProgressChanged, [this] { UpdateProgress(); });
    TryUpdateProgress();
}

void DestructibleObjectGroupTaskViewModel::OnCurrentTaskChanged(Gameplay::Tasks::Task* previousTask,
                                                                Gameplay::Tasks::Task* newTask) {
    TaskViewModel::OnCurrentTaskChanged(previousTask, newTask);
    // Skipped when this view model's own task becomes current.
    if (newTask != &_task) UpdateProgress();
}

void DestructibleObjectGroupTaskViewModel::UpdateProgress() {
    const int cleared = _task.GetProgress();
    const int goal = _task.GetGoal();
    // An empty group reads 0/0 on an empty bar.
    const float ratio = goal > 0 ? static_cast<float>(cleared) / static_cast<float>(goal) : 0.0f;
    // 3 of 4 gives 0.75. 5 of 4 is held at 1, while the text still receives 5 and 4.
    _progress.SetValue(std::clamp(ratio, 0.0f, 1.0f));
    _progressText.SetValue(Ratio(cleared, goal));
}

void DestructibleObjectGroupTaskViewModel::Dispose() {
    TaskViewModel::Dispose();
    _progressChanged.Reset();
}

}  // namespace Tundralis::UI::Tasks
