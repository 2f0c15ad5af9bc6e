#pragma once

#include <cstdint>

#include "crafting/StoreProductName.h"
#include "crafting/idleloot/StoreProductCategory.h"

namespace Tundralis {

// How the store sells a product.
enum class StoreProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product of the store as its purchase events carry it.
struct StoreProduct {
    StoreProductName Name = StoreProductName::NoAds;
    StoreProductType Type = StoreProductType::Consumable;
    StoreProductCategory Category = StoreProductCategory::NoAds;
};

}  // namespace Tundralis
