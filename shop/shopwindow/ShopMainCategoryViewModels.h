#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shop/shopwindow/IShopMainCategoryViewModel.h"

namespace Tundralis {

// The main categories by the type name callers pass.
class ShopMainCategoryViewModels {
public:
    static constexpr const char* General = "GeneralShopMainCategoryViewModel";
    static constexpr const char* DogShop = "DogShopMainCategoryViewModel";

    // Null for a type the shop does not know.
    static std::unique_ptr<IShopMainCategoryViewModel> Make(const std::string& typeName);
};

// The shop's main category with every category the game has so far.
class GeneralShopMainCategoryViewModel final : public IShopMainCategoryViewModel {
public:
    const std::string& Title() const override { return _title; }
    const std::vector<ShopCategory>& Categories() const override { return _categories; }

private:
    std::string _title = "SHOP";
    std::vector<ShopCategory> _categories{ShopCategory::DogVests, ShopCategory::DogBreeds};
};

// The dog shop: the dog's vests and breeds.
class DogShopMainCategoryViewModel final : public IShopMainCategoryViewModel {
public:
    const std::string& Title() const override { return _title; }
    const std::vector<ShopCategory>& Categories() const override { return _categories; }

private:
    std::string _title = "DOG SHOP";
    std::vector<ShopCategory> _categories{ShopCategory::DogVests, ShopCategory::DogBreeds};
};

}  // namespace Tundralis
