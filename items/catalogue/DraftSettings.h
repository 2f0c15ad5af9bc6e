#pragma once

#include "items/catalogue/ItemSettings.h"
#include "items/inventory/EquipmentSlot.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A draft: the crafting material of one equipment slot.
class DraftSettings : public ItemSettings {
public:
    ENGINE_CLASS(DraftSettings, ItemSettings)
    void ReadFields(const Engine::FieldReader& fields) override;
    EquipmentSlot GetEquipmentSlot() const { return _equipmentSlot; }
    void SetEquipmentSlot(EquipmentSlot slot) { _equipmentSlot = slot; }

private:
    EquipmentSlot _equipmentSlot = EquipmentSlot::Unset;
};

}  // namespace Tundralis
