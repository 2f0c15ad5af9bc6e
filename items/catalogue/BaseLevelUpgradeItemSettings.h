#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A base-level upgrade; so far only the fields every item has.
class BaseLevelUpgradeItemSettings : public ItemSettings {};

}  // namespace Tundralis
