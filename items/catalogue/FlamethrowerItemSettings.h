#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A flamethrower level; so far only the fields every item has.
class FlamethrowerItemSettings : public ItemSettings {};

}  // namespace Tundralis
