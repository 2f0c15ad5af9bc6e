#pragma once

#include "items/catalogue/GunSettings.h"

namespace Tundralis {

// A rifle.
class RifleSettings : public GunSettings {};

}  // namespace Tundralis
