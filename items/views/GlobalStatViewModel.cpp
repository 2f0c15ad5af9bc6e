#include "items/views/GlobalStatViewModel.h"

#include "items/catalogue/GlobalStatsSettings.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis {

GlobalStatViewModel::GlobalStatViewModel(GlobalStat stat, InventoryModel& inventoryModel, const GlobalStatsSettings* settings,
                                         StatNameLength statNameLength, bool autoUpdate)
    : _stats(dynamic_cast<GlobalStatsManager*>(inventoryModel.GlobalStatsManager())), _stat(stat), _autoUpdate(autoUpdate) {
    if (const GlobalStatSettings* labels = settings != nullptr ? settings->Get(stat) : nullptr) {
        _label = statNameLength == StatNameLength::Full   ? labels->FullLabel
                 : statNameLength == StatNameLength::Long ? labels->LongLabel
                                                          : labels->ShortLabel;
        _icon = labels->Icon;
    }
    if (_stats == nullptr) return;
    _statValue.SetValue(_stats->GetGlobalStatValue(stat));
    _statsChanged = Engine::Subscription(_stats->StatsChanged, _alive.Guard([this] { UpdateStatValue(); }));
}

void GlobalStatViewModel::UpdateStatValue() {
    const int oldValue = _statValue.Value();
    const int newValue = _stats->GetGlobalStatValue(_stat);
    if (_autoUpdate) _statValue.SetValue(newValue);
    _statValueUpdated.Raise(oldValue, newValue);
}

}  // namespace Tundralis
