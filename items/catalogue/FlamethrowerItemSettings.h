#pragma once

#include "items/catalogue/GatheringToolItemSettings.h"

namespace Tundralis {

// A flamethrower level.
class FlamethrowerItemSettings : public GatheringToolItemSettings {};

}  // namespace Tundralis
