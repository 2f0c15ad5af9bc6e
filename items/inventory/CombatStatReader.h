#pragma once

#include <string>

#include "items/inventory/CombatStat.h"

namespace Tundralis {

class ICombatStatsSource;
class InventoryModel;
class SettingsModel;
struct CombatStatSettings;

// What a requirement line shows and checks of one combat stat: the stat's
// long label and icon from the combat stats settings, and whether the
// equipment's value of it reaches a value. Without the inventory or the
// settings (or made empty) it reads empty and never reaches.
class CombatStatReader {
public:
    CombatStatReader() = default;
    CombatStatReader(InventoryModel* inventory, const SettingsModel* settings, CombatStat stat);

    std::string LongLabel() const;
    std::string Icon() const;
    bool Reaches(int value) const;
    // Stops reading the value; the label and the icon stay.
    void ReleaseStats() { _stats = nullptr; }
    void Release() {
        _stats = nullptr;
        _statSettings = nullptr;
    }

private:
    const ICombatStatsSource* _stats = nullptr;
    const CombatStatSettings* _statSettings = nullptr;
    CombatStat _stat{};
};

}  // namespace Tundralis
