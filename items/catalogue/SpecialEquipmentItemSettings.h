#pragma once

#include "items/catalogue/EquipmentSettings.h"

namespace Tundralis {

// Special equipment such as the thermo suit.
class SpecialEquipmentItemSettings : public EquipmentSettings {};

}  // namespace Tundralis
