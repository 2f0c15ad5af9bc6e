/*
 * Passes the weapon trader's window check to the shared stat view model, which does everything
 * else.
 */
#include "tasks/view_models/ReachCombatStatTaskViewModel.h"

namespace Tundralis::UI::Tasks {

ReachCombatStatTaskViewModel::ReachCombatStatTaskViewModel(Gameplay::Tasks::ReachCombatStatTask& task, IModelsHolder& models)
    : ReachStatTaskViewModel(task, models, &ITraderWindowsState::IsWeaponTraderWindowOpen) {}

}  // namespace Tundralis::UI::Tasks
