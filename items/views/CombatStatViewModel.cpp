#include "items/views/CombatStatViewModel.h"

#include "items/catalogue/CombatStatsSettings.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis {

CombatStatViewModel::CombatStatViewModel(CombatStat stat, InventoryModel& inventoryModel,
                                         const ItemViewSettings& settings, StatNameLength combatStatName,
                                         bool autoUpdate)
    : _equipment(dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager())), _stat(stat),
      _autoUpdate(autoUpdate) {
    if (const CombatStatSettings* labels = settings.combatStats != nullptr ? settings.combatStats->GetCombatStat(stat) : nullptr) {
        _label = combatStatName == StatNameLength::Full   ? labels->FullLabel
                 : combatStatName == StatNameLength::Long ? labels->LongLabel
                                                          : labels->ShortLabel;
        _icon = labels->Icon;
    }
    if (_equipment == nullptr) return;
    _statValue.SetValue(_equipment->GetCombatStatValue(stat));
    _statsChanged = Engine::Subscription(_equipment->StatsChanged, _alive.Guard([this] { UpdateStatValue(); }));
}

CombatStatViewModel::~CombatStatViewModel() = default;

void CombatStatViewModel::UpdateStatValue() {
    const int oldValue = _statValue.Value();
    const int newValue = _equipment->GetCombatStatValue(_stat);
    if (_autoUpdate) _statValue.SetValue(newValue);
    _statValueUpdated.Raise(oldValue, newValue);
}

}  // namespace Tundralis
