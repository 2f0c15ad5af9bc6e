/*
 * Ties a task that cannot finish to the shared simple task view model, adding just a first
 * progress update.
 */
#pragma once

#include "tasks/kinds/UnfinishableTask.h"
#include "tasks/kinds/UnfinishableTaskSettings.h"
#include "tasks/view_models/SimpleTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// A task that never completes: 0/1.
class UnfinishableTaskViewModel final : public SimpleTaskViewModel<Gameplay::Tasks::UnfinishableTask, Gameplay::Tasks::UnfinishableTaskSettings> {
public:
    UnfinishableTaskViewModel(Gameplay::Tasks::UnfinishableTask& task, IModelsHolder& models) : SimpleTaskViewModel(task, models) {
        // The base class is fully constructed here, so its members are ready for the update.
        TryUpdateProgress();
    }
};

}  // namespace Tundralis::UI::Tasks
