#pragma once

#include "items/catalogue/EquipmentComponentSettings.h"
#include "items/inventory/EquipmentSlot.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The base of every equipment definition (pieces, skins, guns): the slot it is worn in.
class EquipmentSettings : public EquipmentComponentSettings {
public:
    ENGINE_CLASS(EquipmentSettings, EquipmentComponentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    Tundralis::EquipmentSlot EquipmentSlot() const { return _equipmentSlot; }
    void SetEquipmentSlot(Tundralis::EquipmentSlot slot) { _equipmentSlot = slot; }

private:
    Tundralis::EquipmentSlot _equipmentSlot = Tundralis::EquipmentSlot::Unset;
};

}  // namespace Tundralis
