#pragma once

#include "tasks/view_models/TaskViewModelBase.h"

namespace Tundralis::UI::Tasks {

// A view model over one task kind and its settings class.
template <typename TaskType, typename SettingsType>
class TaskViewModel : public TaskViewModelBase {
public:
    TaskViewModel(TaskType& task, IModelsHolder& models)
        : TaskViewModelBase(task, models),
          _task(task),
          _taskSettings(dynamic_cast<const SettingsType&>(task.Settings())) {}

protected:
    TaskType& _task;
    const SettingsType& _taskSettings;
};

}  // namespace Tundralis::UI::Tasks
