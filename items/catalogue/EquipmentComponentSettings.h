/*
 * Forms the layer between ItemSettings and the equipment and gun component kinds, whose ReadFields
 * overrides call this one before reading their own fields. The getters return what was read or set
 * in code.
 */
#pragma once

#include <string>

#include "items/catalogue/EquipmentBackgroundType.h"
#include "items/catalogue/ItemSettings.h"
#include "items/inventory/EquipmentType.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// What equipment pieces and gun components share: the showcase picture, the
// cell background and the kind of piece.
class EquipmentComponentSettings : public ItemSettings {
public:
    ENGINE_CLASS(EquipmentComponentSettings, ItemSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    const std::string& ShowcaseIcon() const { return _showcaseIcon; }
    // The getter hides the enum of the same name inside the class, hence the namespace in front of
    // the type.
    Tundralis::EquipmentBackgroundType EquipmentBackgroundType() const { return _equipmentBackgroundType; }
    Tundralis::EquipmentType EquipmentType() const { return _equipmentType; }
    void SetEquipmentType(Tundralis::EquipmentType type) { _equipmentType = type; }

private:
    std::string _showcaseIcon;
    Tundralis::EquipmentBackgroundType _equipmentBackgroundType = Tundralis::EquipmentBackgroundType::Default;
    // There is no unset kind here, so settings without an authored type count as Pistol.
    Tundralis::EquipmentType _equipmentType = Tundralis::EquipmentType::Pistol;
};

}  // namespace Tundralis
