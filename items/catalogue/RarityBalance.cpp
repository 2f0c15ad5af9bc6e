/*
 * Maps an equipment perk to the matching number of one rarity's balance, and logs an error for a
 * perk that has none.
 */
#include "items/catalogue/RarityBalance.h"

#include <string>

#include "framework/TextFormat.h"
#include "items/ItemsLog.h"

namespace Tundralis {

int RarityBalance::GetPerkBonus(EquipmentPerk perk) const {
    switch (perk) {
        case EquipmentPerk::DamageIncrease: return _damageIncrease;
        case EquipmentPerk::FireRateIncrease: return _fireRatePercentIncrease;
        case EquipmentPerk::HarvestSpeedIncrease: return _harvestSpeed;
        case EquipmentPerk::MovementSpeedIncrease: return _movementSpeed;
        // _hpPercentIncrease has no case here, so a perk for it ends in the error and 0.
        default: break;
    }
    const std::string_view name = Brask::EnumName(perk);
    // A value without a name is printed as its number: 42 would read "Perk 42 bonus is not
    // supported!".
    ItemsLog::Error(Brask::TextFormat::Format(
        "Perk {0} bonus is not supported!", name.empty() ? std::to_string(static_cast<int>(perk)) : std::string(name)));
    return 0;
}

}  // namespace Tundralis
