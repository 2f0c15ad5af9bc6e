#pragma once

#include "tasks/kinds/ListenToRadioTask.h"
#include "tasks/kinds/ListenToRadioTaskSettings.h"
#include "tasks/view_models/TaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Listen to the radio: 0/1 until played; refreshed when a task of another
// kind becomes current.
class ListenToRadioTaskViewModel final
    : public TaskViewModel<Gameplay::Tasks::ListenToRadioTask, Gameplay::Tasks::ListenToRadioTaskSettings> {
public:
    ListenToRadioTaskViewModel(Gameplay::Tasks::ListenToRadioTask& task, IModelsHolder& models);

    bool HasRequirements() const override { return false; }

protected:
    void OnCurrentTaskChanged(Gameplay::Tasks::Task* previousTask, Gameplay::Tasks::Task* newTask) override;
    void UpdateProgress() override;
};

}  // namespace Tundralis::UI::Tasks
