#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A sniper rifle component; so far only the fields every item has.
class SniperComponentSettings : public ItemSettings {};

}  // namespace Tundralis
