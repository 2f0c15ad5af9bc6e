#pragma once

#include <cstdint>
#include <string>

#include "hud/IPerkUnlocks.h"
#include "items/ItemTypeAmountPair.h"
#include "player/IPerkStats.h"

namespace Tundralis {

class PerkSettings;

// One rung of the perk ladder, built at load and never changed.
struct Perk {
    ItemTypeAmountPair Price;
    PerkTierType Tier = PerkTierType::Primary;
    std::int32_t Level = 0;
    std::string Name;
    std::string Description;
    float StatValueDelta = 0.0f;
    PerkStatType StatType = PerkStatType::DamageCritChance;
    const PerkSettings* Settings = nullptr;

    bool IsUnlocked(std::int32_t lastUnlockedPerk) const { return lastUnlockedPerk >= Level; }
    const std::string& GetSprite(std::int32_t currentLevel) const;
};

// The summed bonus of one stat.
struct PerkStat {
    PerkStatType Type = PerkStatType::DamageCritChance;
    float Value = 0.0f;
    void IncreaseValue(float delta) { Value += delta; }
};

}  // namespace Tundralis
