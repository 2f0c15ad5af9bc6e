/*
 * Overrides the gun range on Apply and lifts the override on Release, refreshing the gun after
 * both.
 */
#include "world/zones/ModifyingZoneModifierPlayerGunRange.h"

#include "platform/core/FieldReader.h"
#include "world/ICharacterGunRange.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierPlayerGunRange::ReadFields(Engine::FieldReader& fields) {
    _newRangeValue = fields.Float("_newRangeValue");
}

void ModifyingZoneModifierPlayerGunRange::Apply() {
    ICharacterGunRange* combat = Context.CombatGunRange;
    if (combat == nullptr) return;
    combat->SetGunRangeOverriden(true);
    combat->OverrideGunRange(_newRangeValue);
    // Comes last, so the refresh sees both the flag and the new range.
    combat->RefreshGun();
}

void ModifyingZoneModifierPlayerGunRange::Release() {
    ICharacterGunRange* combat = Context.CombatGunRange;
    if (combat == nullptr) return;
    // Clearing the flag is enough; the overriding range itself is not written back.
    combat->SetGunRangeOverriden(false);
    combat->RefreshGun();
}

}  // namespace Tundralis::Gameplay
