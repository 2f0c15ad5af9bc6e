#pragma once

#include "items/catalogue/SpecialEquipmentItemSettings.h"

namespace Tundralis {

// The thermo suit.
class ThermoSuitSettings : public SpecialEquipmentItemSettings {};

}  // namespace Tundralis
