#pragma once

#include <string>

#include "hud/gameplay/ShopCategory.h"

namespace Tundralis {

// What a caller asks of the shop screen when it picks more than the category
// to scroll to: the main category's view model by type name and the category.
struct ShopWindowRequest {
    std::string mainCategoryType;
    ShopCategory scrollToCategory = ShopCategory::None;
};

}  // namespace Tundralis
