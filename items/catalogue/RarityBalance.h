#pragma once

#include "items/EquipmentPerk.h"

namespace Tundralis {

// Balance numbers of one rarity.
struct RarityBalance {
    int _wp = 0;
    int _wpPerLevel = 0;
    int _atkPercentIncrease = 0;
    int _hpPercentIncrease = 0;
    int _harvestSpeed = 0;
    int _movementSpeed = 0;
    int _fireRatePercentIncrease = 0;
    int _damageIncrease = 0;

    int BaseWeaponPower() const { return _wp; }
    int WeaponPowerPerLevel() const { return _wpPerLevel; }
    // The bonus of the perk; 0, with "Perk <name> bonus is not supported!"
    // logged, for None and HpIncrease.
    int GetPerkBonus(EquipmentPerk perk) const;
};

}  // namespace Tundralis
