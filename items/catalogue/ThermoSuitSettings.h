/*
 * Makes the thermo suit a distinct type; its level, header background and accent colour come from
 * the base.
 */
#pragma once

#include "items/catalogue/SpecialEquipmentItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The thermo suit.
class ThermoSuitSettings : public SpecialEquipmentItemSettings {
public:
    ENGINE_CLASS(ThermoSuitSettings, SpecialEquipmentItemSettings)
};

}  // namespace Tundralis
