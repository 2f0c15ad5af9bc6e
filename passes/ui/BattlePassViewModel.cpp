/*
 * Hands its arguments to the shared pass button base, adding only the fixed name.
 */
#include "passes/ui/BattlePassViewModel.h"

#include "passes/BattlePassModel.h"

namespace Tundralis::UI {

BattlePassViewModel::BattlePassViewModel(BattlePassModel& pass, TimeModel* timeModel, InventoryModel* inventoryModel)
    : PassViewModelBase(pass, timeModel, inventoryModel, Name) {}

}  // namespace Tundralis::UI
