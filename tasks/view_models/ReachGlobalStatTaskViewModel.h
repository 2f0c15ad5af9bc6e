#pragma once

#include "tasks/kinds/ReachGlobalStatTask.h"
#include "tasks/kinds/ReachGlobalStatTaskSettings.h"
#include "tasks/view_models/ReachStatTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// A global stat to reach; no goal focus while the base-level trader's window is open.
class ReachGlobalStatTaskViewModel final
    : public ReachStatTaskViewModel<Gameplay::Tasks::ReachGlobalStatTask, Gameplay::Tasks::ReachGlobalStatTaskSettings> {
public:
    ReachGlobalStatTaskViewModel(Gameplay::Tasks::ReachGlobalStatTask& task, IModelsHolder& models);
};

}  // namespace Tundralis::UI::Tasks
