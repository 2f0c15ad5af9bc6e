#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// Crystal; held by no list of the catalogue.
class CrystalSettings : public ItemSettings {};

}  // namespace Tundralis
