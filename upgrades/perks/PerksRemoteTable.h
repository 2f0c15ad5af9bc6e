#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "upgrades/IPerkStats.h"
#include "upgrades/IPerkUnlocks.h"

namespace Tundralis {

struct PerkStatSettingsRemote {
    PerkStatType statType = PerkStatType::DamageCritChance;
    float defaultValue = 0.0f;
    float valueIncreasePerLevel = 0.0f;
};

struct PerkTierSettingsRemote {
    PerkTierType tier = PerkTierType::Primary;
    std::int32_t maxLevel = 0;
    std::int32_t basePrice = 0;
    std::string priceType;
    std::int32_t priceAmount = 0;
    std::int32_t periodicity = 0;
    std::int32_t levelToStartFrom = 0;
};

// The remote "perks" table as the perks model reads it: the stats' values and
// the tiers' ladder (the first entry of a stat or tier wins).
class PerksRemoteTable {
public:
    static inline const char* const NoStatMessage = "Settings for perk stat {0} are not found.";
    static inline const char* const NoTierMessage = "Settings for perk tier {0} are not found.";

    std::vector<PerkStatSettingsRemote> stats;
    // By the pair's `perkTier`; each carries its inner `tier`.
    std::vector<std::pair<PerkTierType, PerkTierSettingsRemote>> perkTiers;

    // Null, logged, when missing.
    const PerkStatSettingsRemote* GetForStat(PerkStatType type) const;
    const PerkTierSettingsRemote* GetForTier(PerkTierType tier) const;
};

void ReadJson(const nlohmann::json& json, PerksRemoteTable& table);

}  // namespace Tundralis
