/*
 * Passes the scavenge pass and its display name to the shared base, adding no behaviour.
 */
#include "passes/ui/ScavengePassViewModel.h"

#include "passes/ScavengePassModel.h"

namespace Tundralis::UI {

ScavengePassViewModel::ScavengePassViewModel(ScavengePassModel& pass, TimeModel* timeModel, InventoryModel* inventoryModel)
    : PassViewModelBase(pass, timeModel, inventoryModel, Name) {}

}  // namespace Tundralis::UI
