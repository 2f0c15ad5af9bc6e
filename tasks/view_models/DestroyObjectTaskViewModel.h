/*
 * Joins the object destruction task and its settings to the simple task view model, which does the
 * rest.
 */
#pragma once

#include "tasks/kinds/DestroyObjectTask.h"
#include "tasks/kinds/DestroyObjectTaskSettings.h"
#include "tasks/view_models/SimpleTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Destroy one object: 0/1 until destroyed.
class DestroyObjectTaskViewModel final : public SimpleTaskViewModel<Gameplay::Tasks::DestroyObjectTask, Gameplay::Tasks::DestroyObjectTaskSettings> {
public:
    DestroyObjectTaskViewModel(Gameplay::Tasks::DestroyObjectTask& task, IModelsHolder& models) : SimpleTaskViewModel(task, models) {
        // First progress request, made as soon as the base is built.
        TryUpdateProgress();
    }
};

}  // namespace Tundralis::UI::Tasks
