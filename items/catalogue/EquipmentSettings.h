#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// The base of every equipment definition (pieces, skins, guns); so far only the fields every item has.
class EquipmentSettings : public ItemSettings {};

}  // namespace Tundralis
