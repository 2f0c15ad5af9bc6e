/*
 * Forwards Apply and Release to the character interaction model as a pair of notifications, doing
 * nothing when the context has no such model.
 */
#include "world/zones/ModifyingZoneModifierFlare.h"

#include "player/character/CharacterInteractionModel.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierFlare::Apply() {
    if (Context.CharacterInteraction != nullptr) Context.CharacterInteraction->OnFlareZoneModifierApplied();
}

void ModifyingZoneModifierFlare::Release() {
    if (Context.CharacterInteraction != nullptr) Context.CharacterInteraction->OnFlareZoneModifierReleased();
}

}  // namespace Tundralis::Gameplay
