#pragma once

#include "items/catalogue/GunSettings.h"

namespace Tundralis {

// A shotgun.
class ShotgunSettings : public GunSettings {};

}  // namespace Tundralis
