/*
 * Reads the equipment slot after the common item fields; a missing or null slot becomes Unset,
 * while an unknown one fails the read.
 */
#include "items/catalogue/DraftSettings.h"

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void DraftSettings::ReadFields(const Engine::FieldReader& fields) {
    ItemSettings::ReadFields(fields);
    _equipmentSlot = EnumField::Read(fields, "_equipmentSlot", EquipmentSlot::Unset);
}

}  // namespace Tundralis
