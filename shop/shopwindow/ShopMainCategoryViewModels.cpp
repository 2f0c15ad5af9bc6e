/*
 * Turns a type name into a new main category owned by the caller; names are compared exactly,
 * including case.
 */
#include "shop/shopwindow/ShopMainCategoryViewModels.h"

namespace Tundralis {

std::unique_ptr<IShopMainCategoryViewModel> ShopMainCategoryViewModels::Make(const std::string& typeName) {
    if (typeName == General) return std::make_unique<GeneralShopMainCategoryViewModel>();
    if (typeName == DogShop) return std::make_unique<DogShopMainCategoryViewModel>();
    return nullptr;
}

}  // namespace Tundralis
