#pragma once

#include "platform/core/Event.h"
#include "tasks/kinds/DestructibleObjectGroupTask.h"
#include "tasks/kinds/DestructibleObjectGroupTaskSettings.h"
#include "tasks/view_models/TaskViewModel.h"

namespace Tundralis::UI::Tasks {

// A group of objects to clear: cleared/total on the bar, refreshed as the
// group reports progress and when another task becomes current.
class DestructibleObjectGroupTaskViewModel final
    : public TaskViewModel<Gameplay::Tasks::DestructibleObjectGroupTask,
                           Gameplay::Tasks::DestructibleObjectGroupTaskSettings> {
public:
    DestructibleObjectGroupTaskViewModel(Gameplay::Tasks::DestructibleObjectGroupTask& task, IModelsHolder& models);

    bool HasRequirements() const override { return false; }
    void Dispose() override;

protected:
    void OnCurrentTaskChanged(Gameplay::Tasks::Task* previousTask, Gameplay::Tasks::Task* newTask) override;
    void UpdateProgress() override;

private:
    Engine::Subscription _progressChanged;
};

}  // namespace Tundralis::UI::Tasks
