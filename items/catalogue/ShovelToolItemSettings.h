#pragma once

#include "items/catalogue/GatheringToolItemSettings.h"

namespace Tundralis {

// A shovel level.
class ShovelToolItemSettings : public GatheringToolItemSettings {};

}  // namespace Tundralis
