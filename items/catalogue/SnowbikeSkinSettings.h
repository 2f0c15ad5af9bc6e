#pragma once

#include "items/catalogue/EquipmentSettings.h"

namespace Tundralis {

// A skin of the snowbike.
class SnowbikeSkinSettings : public EquipmentSettings {};

}  // namespace Tundralis
