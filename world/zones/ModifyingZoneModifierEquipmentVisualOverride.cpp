/*
 * Passes the authored equipment group to the character's visual model on Apply and asks for a
 * reset on Release.
 */
#include "world/zones/ModifyingZoneModifierEquipmentVisualOverride.h"

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "player/character/CharacterVisualModel.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierEquipmentVisualOverride::ReadFields(Engine::FieldReader& fields) {
    // The current group is the fallback, so an absent field leaves it unchanged.
    _equipmentGroup = EnumField::Read(fields, "_equipmentGroup", _equipmentGroup);
}

void ModifyingZoneModifierEquipmentVisualOverride::Apply() {
    if (Context.CharacterVisual != nullptr) Context.CharacterVisual->ApplyEquipmentVisualOverrides(_equipmentGroup);
}

void ModifyingZoneModifierEquipmentVisualOverride::Release() {
    // The reset names no group, so it is not tied to the one this zone applied.
    if (Context.CharacterVisual != nullptr) Context.CharacterVisual->ResetEquipmentVisualOverrides();
}

}  // namespace Tundralis::Gameplay
