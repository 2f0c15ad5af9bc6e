#pragma once

#include <string>

#include "items/ItemCategory.h"

namespace Tundralis {

// The icon shown for a whole item category.
struct GenericIconSettings {
    ItemCategory _category = ItemCategory::Undefined;
    std::string _icon;
};

}  // namespace Tundralis
