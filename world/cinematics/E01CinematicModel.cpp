/*
 * Reacts to a task change by looking at the task being left, after the base class has handled the
 * change.
 */
#include "world/cinematics/E01CinematicModel.h"

#include "tasks/core/Task.h"
#include "tasks/kinds/UpgradeObjectTaskSettings.h"
#include "world/cinematics/IUpgradableObjectLevels.h"

namespace Tundralis::Gameplay {

void E01CinematicModel::CurrentTaskChanged(Tasks::Task* previousTask, Tasks::Task* newTask) {
    CinematicModelBase::CurrentTaskChanged(previousTask, newTask);
    // There is no previous task when the first one starts, so nothing is raised then.
    if (previousTask == nullptr || _context.upgradableObjects == nullptr) return;
    const auto* upgrade = dynamic_cast<const Tasks::UpgradeObjectTaskSettings*>(&previousTask->Settings());
    // The settings type alone is not enough: upgrade tasks for other objects must leave the
    // electricity as it is.
    if (upgrade != nullptr && upgrade->ObjectId() == UpgradableObjectId::FuseBox)
        _context.upgradableObjects->IncreaseObjectLevel(UpgradableObjectId::ElectricityInScene1, true);
}

}  // namespace Tundralis::Gameplay
