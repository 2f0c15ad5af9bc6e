#pragma once

namespace Tundralis {

// The perk stats other features read; the perks model answers them.
enum class PerkStatType : int {
    DamageCritChance = 0,
    AdditionalDamage = 1,
    CritDamage = 2,
    DamageResistance = 3,
    GatheringCritChance = 4,
    ExtraDropChance = 5,
};

class IPerkStats {
public:
    virtual ~IPerkStats() = default;

    // The current value of the stat; the chances are in [0, 1].
    virtual float GetStatValue(PerkStatType type) const = 0;
};

}  // namespace Tundralis
