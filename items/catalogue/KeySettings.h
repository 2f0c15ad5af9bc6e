#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A key.
class KeySettings : public ItemSettings {};

}  // namespace Tundralis
