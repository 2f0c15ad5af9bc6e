/*
 * Selects the base-level upgrades trader's window as the one that blocks the shared stat view
 * model's goal focus.
 */
#include "tasks/view_models/ReachGlobalStatTaskViewModel.h"

namespace Tundralis::UI::Tasks {

ReachGlobalStatTaskViewModel::ReachGlobalStatTaskViewModel(Gameplay::Tasks::ReachGlobalStatTask& task, IModelsHolder& models)
    : ReachStatTaskViewModel(task, models, &ITraderWindowsState::IsBaseLevelUpgradesTraderWindowOpen) {}

}  // namespace Tundralis::UI::Tasks
