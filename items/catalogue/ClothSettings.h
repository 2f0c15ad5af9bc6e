#pragma once

#include "items/catalogue/ResourceSettings.h"

namespace Tundralis {

// A cloth resource.
class ClothSettings : public ResourceSettings {};

}  // namespace Tundralis
