/*
 * Passes the common state down to Equipment and keeps a reference to the settings under their
 * special-equipment type.
 */
#pragma once

#include "items/catalogue/SpecialEquipmentItemSettings.h"
#include "items/inventory/Equipment.h"

namespace Tundralis {

// Special equipment; the kind decides its power.
class SpecialEquipment : public Equipment {
public:
    const SpecialEquipmentItemSettings& Settings() const { return _settings; }

protected:
    // Protected, so a concrete kind supplies the power: ThermoSuit passes 1.
    SpecialEquipment(std::string guid, Tundralis::Rarity rarity, const SpecialEquipmentItemSettings& settings,
                     std::int32_t level, std::int32_t powerLevel, bool isNew)
        : Equipment(std::move(guid), rarity, settings, level, powerLevel, isNew), _settings(settings) {}

private:
    // A reference, not a copy: the settings must outlive the item.
    const SpecialEquipmentItemSettings& _settings;
};

}  // namespace Tundralis
