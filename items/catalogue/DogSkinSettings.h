#pragma once

#include "items/catalogue/EquipmentSettings.h"

namespace Tundralis {

// A skin of the companion dog.
class DogSkinSettings : public EquipmentSettings {};

}  // namespace Tundralis
