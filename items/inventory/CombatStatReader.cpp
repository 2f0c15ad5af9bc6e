/*
 * Looks up its two sources once, in the constructor, and answers from the kept pointers
 * afterwards. The value source and the label settings are independent, so one can be missing while
 * the other still works.
 */
#include "items/inventory/CombatStatReader.h"

#include "items/catalogue/CombatStatsSettings.h"
#include "items/inventory/ICombatStatsSource.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

CombatStatReader::CombatStatReader(InventoryModel* inventory, const SettingsModel* settings, CombatStat stat)
    : _stat(stat) {
    // The cast gives null when the equipment manager is null or does not offer combat stats;
    // Reaches is then false.
    if (inventory != nullptr) _stats = dynamic_cast<const ICombatStatsSource*>(inventory->EquipmentManager());
    if (settings != nullptr)
        if (const auto* stats = settings->Local().CombatStats<CombatStatsSettings>()) _statSettings = stats->GetCombatStat(stat);
}

std::string CombatStatReader::LongLabel() const { return _statSettings != nullptr ? _statSettings->LongLabel : std::string(); }

std::string CombatStatReader::Icon() const { return _statSettings != nullptr ? _statSettings->Icon : std::string(); }

// The bound is inclusive: a stat of 5 reaches 5 but not 6.
bool CombatStatReader::Reaches(int value) const { return _stats != nullptr && _stats->GetCombatStatValue(_stat) >= value; }

}  // namespace Tundralis
