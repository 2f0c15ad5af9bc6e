#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A main gathering tool level; so far only the fields every item has.
class MainToolItemSettings : public ItemSettings {};

}  // namespace Tundralis
