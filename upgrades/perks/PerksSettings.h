#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hud/IPerkUnlocks.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"
#include "player/IPerkStats.h"

namespace Tundralis {

// The stat a perk raises and by how many steps (after the stat's first perk).
struct PerkStatTypeLevelsPair {
    PerkStatType _perkStatType = PerkStatType::DamageCritChance;
    std::int32_t _count = 1;
};

// One perk's look and the stat it raises.
class PerkSettings {
public:
    std::string _unlockedSprite;
    std::string _lockedSprite;
    PerkStatTypeLevelsPair _stat;
};

// A tier's perks in ladder order (the list repeats along the ladder).
struct PerksTierPairLocal {
    PerkTierType _perkTier = PerkTierType::Primary;
    std::vector<PerkSettings> _perks;
};

struct PerkStatSettings {
    PerkStatType _type = PerkStatType::DamageCritChance;
    std::string _name;
    std::string _description;
};

// The local perk ladder: which perk of which stat comes next in each tier,
// and the stats' names (the first entry of a tier or stat wins).
class PerksSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(PerksSettings, ScriptableObject)
    static inline const char* const NoStatMessage = "Local settings are not found for stat of type {0}.";
    static inline const char* const NoTierMessage = "Perks of tier {0} are not found in the local settings.";

    // `_perks` ([{_perkTier, _perks: [{_unlockedSprite, _lockedSprite, _stat: {_perkStatType, _count}}]}]),
    // `_stats` ([{_type, _name, _description}]); names or numbers for the enums.
    void ReadFields(Engine::FieldReader& fields) override;

    // Null, logged, when missing.
    const PerkStatSettings* GetStat(PerkStatType type) const;
    // Empty, logged, when missing.
    const std::vector<PerkSettings>& GetPerksOfTier(PerkTierType tier) const;

    // For tests and tools that make assets in code.
    void Set(std::vector<PerksTierPairLocal> perks, std::vector<PerkStatSettings> stats);

private:
    Engine::OrderedMap<PerkTierType, std::vector<PerkSettings>> _perksByTier;
    Engine::OrderedMap<PerkStatType, PerkStatSettings> _statsByType;
};

std::string PerkStatTypeName(PerkStatType type);
std::string PerkTierTypeName(PerkTierType tier);
// Unparsable names give the first value (DamageCritChance, Primary).
PerkStatType ParsePerkStatType(const std::string& text);
PerkTierType ParsePerkTierType(const std::string& text);

}  // namespace Tundralis
