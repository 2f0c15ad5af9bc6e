#pragma once

#include "items/catalogue/EquipmentSettings.h"

namespace Tundralis {

// An outfit or backpack.
class OutfitSettings : public EquipmentSettings {};

}  // namespace Tundralis
