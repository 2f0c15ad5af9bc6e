#pragma once

#include <string>
#include <vector>

#include "items/inventory/CombatStat.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// The labels and icon of one combat stat.
struct CombatStatSettings {
    CombatStat StatType = CombatStat::None;
    std::string FullLabel;
    std::string LongLabel;
    std::string ShortLabel;
    std::string Icon;
};

// The labels of the combat stats; the first entry of a stat wins.
class CombatStatsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(CombatStatsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;
    const CombatStatSettings* GetCombatStat(CombatStat stat) const;

private:
    std::vector<CombatStatSettings> _combatStats;
    Engine::OrderedMap<CombatStat, const CombatStatSettings*> _statsDict;
};

}  // namespace Tundralis
