/*
 * Feeds a labelled stat from the global stats manager: the constructor sets the labels and follows
 * the manager's change event, and ReadStatValue supplies the number.
 */
#include "items/views/GlobalStatViewModel.h"

#include "items/catalogue/GlobalStatsSettings.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis {

GlobalStatViewModel::GlobalStatViewModel(GlobalStat stat, InventoryModel& inventoryModel, const GlobalStatsSettings* settings,
                                         StatNameLength statNameLength, bool autoUpdate)
    : StatViewModelBase(autoUpdate), _stats(dynamic_cast<GlobalStatsManager*>(inventoryModel.GlobalStatsManager())),
      _stat(stat) {
    SetLabels(settings != nullptr ? settings->Get(stat) : nullptr, statNameLength);
    // Without a manager there is nothing to follow, and ReadStatValue needs _stats to be set.
    if (_stats != nullptr) Follow(_stats->StatsChanged);
}

int GlobalStatViewModel::ReadStatValue() const { return _stats->GetGlobalStatValue(_stat); }

}  // namespace Tundralis
