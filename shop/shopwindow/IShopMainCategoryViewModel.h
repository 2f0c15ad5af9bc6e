#pragma once

#include <string>
#include <vector>

#include "hud/gameplay/ShopCategory.h"

namespace Tundralis {

// A main category of the shop screen (the general shop, the dog shop): its
// title and the categories it holds, in their order on the screen.
class IShopMainCategoryViewModel {
public:
    virtual ~IShopMainCategoryViewModel() = default;
    virtual const std::string& Title() const = 0;
    virtual const std::vector<ShopCategory>& Categories() const = 0;
};

}  // namespace Tundralis
