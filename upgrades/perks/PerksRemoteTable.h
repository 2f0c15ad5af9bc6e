#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "hud/IPerkUnlocks.h"
#include "player/IPerkStats.h"
#include "spine/settings/remote/ResourceSerializable.h"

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
    // The item paid and the price's step per perk of the tier.
    ResourceSerializable pricePerLevel;
    std::int32_t periodicity = 0;
    std::int32_t levelToStartFrom = 0;
};

struct PerksTierTypeSettingsPair {
    PerkTierType perkTier = PerkTierType::Primary;
    PerkTierSettingsRemote tierSettings;
};

// The remote "perks" table as the perks model reads it: the stats' values and
// the tiers' ladder (the first entry of a stat or tier wins).
class PerksRemoteTable {
public:
    static inline const char* const NoStatMessage = "Settings for perk stat {0} are not found.";
    static inline const char* const NoTierMessage = "Settings for perk tier {0} are not found.";

    std::vector<PerkStatSettingsRemote> stats;
    // Found by the pair's `perkTier`; each carries its inner `tier`.
    std::vector<PerksTierTypeSettingsPair> perkTiers;

    // Null, logged, when missing.
    const PerkStatSettingsRemote* GetForStat(PerkStatType type) const;
    const PerkTierSettingsRemote* GetForTier(PerkTierType tier) const;
};

void ReadJson(const nlohmann::json& json, PerksRemoteTable& table);

}  // namespace Tundralis
