/*
 * Turns a task's completion check into a full or an empty bar, first when a concrete class asks
 * for it and again when the current task changes. The inherited constructor computes no progress.
 */
#pragma once

#include "tasks/view_models/TaskViewModel.h"

namespace Tundralis::UI::Tasks {

// A task without rows: the bar is 0/1 until the task says it is done, 1/1 after.
template <typename TaskType, typename SettingsType>
class SimpleTaskViewModel : public TaskViewModel<TaskType, SettingsType> {
public:
    using TaskViewModel<TaskType, SettingsType>::TaskViewModel;

    bool HasRequirements() const override { return false; }

protected:
    void OnCurrentTaskChanged(Gameplay::Tasks::Task* previousTask, Gameplay::Tasks::Task* newTask) override {
        TaskViewModel<TaskType, SettingsType>::OnCurrentTaskChanged(previousTask, newTask);
        // The base handler has already set the completed state; the bar is then read again, so it
        // can go from 0/1 to 1/1.
        if (newTask != &this->_task) this->UpdateProgress();
    }
    void UpdateProgress() override {
        const int done = this->_task.CheckCompletion() ? 1 : 0;
        this->_progress.SetValue(static_cast<float>(done));
        this->_progressText.SetValue(this->Ratio(done, 1));
    }
};

}  // namespace Tundralis::UI::Tasks
