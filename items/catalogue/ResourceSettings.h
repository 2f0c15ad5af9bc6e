#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A plain resource: wood, metal, food and the like.
class ResourceSettings : public ItemSettings {};

}  // namespace Tundralis
