#pragma once

#include "items/catalogue/EquipmentSettings.h"

namespace Tundralis {

// A vest or collar of the companion dog.
class DogCosmeticsSettings : public EquipmentSettings {};

}  // namespace Tundralis
