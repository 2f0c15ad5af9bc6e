#pragma once

#include "items/catalogue/GunComponentSettings.h"

namespace Tundralis {

// A sniper rifle component.
class SniperComponentSettings : public GunComponentSettings {};

}  // namespace Tundralis
