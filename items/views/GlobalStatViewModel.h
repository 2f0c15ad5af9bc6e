#pragma once

#include "items/inventory/GlobalStat.h"
#include "items/views/StatNameLength.h"
#include "items/views/StatViewModelBase.h"

namespace Tundralis {

class GlobalStatsManager;
class GlobalStatsSettings;
class InventoryModel;

// A global stat (the base level) over the global stats manager.
class GlobalStatViewModel final : public StatViewModelBase {
public:
    GlobalStatViewModel(GlobalStat stat, InventoryModel& inventoryModel, const GlobalStatsSettings* settings,
                        StatNameLength statNameLength, bool autoUpdate);

    GlobalStat Stat() const { return _stat; }

private:
    int ReadStatValue() const override;

    GlobalStatsManager* _stats;
    GlobalStat _stat;
};

}  // namespace Tundralis
