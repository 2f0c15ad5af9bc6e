#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A shovel level; so far only the fields every item has.
class ShovelToolItemSettings : public ItemSettings {};

}  // namespace Tundralis
