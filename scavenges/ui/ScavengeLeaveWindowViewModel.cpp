/*
 * Snapshots the active scavenge's collected items and completion state once, in the constructor,
 * and on leaving unpauses the game and ends the scavenge.
 */
#include "scavenges/ui/ScavengeLeaveWindowViewModel.h"

#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "scavenges/Scavenge.h"
#include "scavenges/ScavengesModel.h"
#include "spine/root/Game.h"
#include "tasks/core/Task.h"

namespace Tundralis {

ScavengeLeaveWindowViewModel::ScavengeLeaveWindowViewModel(ScavengesModel& scavengesModel,
                                                           Brask::UICore::UIModel& uiModel,
                                                           const SettingsModel* settingsModel)
    : LeaveWithResourcesInfoWindowViewModelBase(uiModel), _scavengesModel(scavengesModel), _settingsModel(settingsModel) {
    // Set before the early return, so the window has its title even when no scavenge is active.
    _title = TitleText;
    const Scavenge* scavenge = _scavengesModel.ActiveScavenge();
    if (scavenge == nullptr) return;
    // A scavenge without a task has nothing left to do, as the HUD's leave button shows it.
    Gameplay::Tasks::Task* task = scavenge->GetTask();
    _showCompletedGraphic = task == nullptr || task->CheckCompletion();
    // The collected entries are copied into a list of pairs, so later pickups don't change what
    // the summary shows.
    std::vector<ItemTypeAmountPair> collected;
    for (const auto& [item, amount] : scavenge->GetCollectedItems()) collected.emplace_back(item, amount);
    SetItems(collected, _settingsModel);
}

void ScavengeLeaveWindowViewModel::HandleLeaveButtonClick() {
    // Lifts the pause before the exit is requested, so the exit doesn't start with the game still
    // paused by this summary.
    Game::Pause(false);
    _scavengesModel.ExitScavenge();
}

}  // namespace Tundralis
