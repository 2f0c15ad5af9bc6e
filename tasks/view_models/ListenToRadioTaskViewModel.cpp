/*
 * Turns the radio task's completion check into a bar of 0/1 or 1/1, with an update requested at
 * construction and another read when the current task changes.
 */
#include "tasks/view_models/ListenToRadioTaskViewModel.h"

namespace Tundralis::UI::Tasks {

ListenToRadioTaskViewModel::ListenToRadioTaskViewModel(Gameplay::Tasks::ListenToRadioTask& task, IModelsHolder& models)
    : TaskViewModel(task, models) {
    TryUpdateProgress();
}

// A null newTask also fails the cast below, so having no current task refreshes the bar too.
void ListenToRadioTaskViewModel::OnCurrentTaskChanged(Gameplay::Tasks::Task* previousTask,
                                                      Gameplay::Tasks::Task* newTask) {
    TaskViewModel::OnCurrentTaskChanged(previousTask, newTask);
    // Another radio task keeps this one's bar.
    if (dynamic_cast<Gameplay::Tasks::ListenToRadioTask*>(newTask) == nullptr) UpdateProgress();
}

void ListenToRadioTaskViewModel::UpdateProgress() {
    const int played = _task.CheckCompletion() ? 1 : 0;
    _progress.SetValue(static_cast<float>(played));
    _progressText.SetValue(std::to_string(played) + "/1");
}

}  // namespace Tundralis::UI::Tasks
