#pragma once

#include "tasks/kinds/ReachCombatStatTask.h"
#include "tasks/kinds/ReachCombatStatTaskSettings.h"
#include "tasks/view_models/ReachStatTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// A combat stat to reach; no goal focus while the weapon trader's window is open.
class ReachCombatStatTaskViewModel final
    : public ReachStatTaskViewModel<Gameplay::Tasks::ReachCombatStatTask, Gameplay::Tasks::ReachCombatStatTaskSettings> {
public:
    ReachCombatStatTaskViewModel(Gameplay::Tasks::ReachCombatStatTask& task, IModelsHolder& models);
};

}  // namespace Tundralis::UI::Tasks
