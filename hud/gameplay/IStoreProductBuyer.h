#pragma once

#include <functional>

#include "crafting/StoreProductName.h"

namespace Tundralis {

// Buying a product (StoreModel implements it). The callback tells success; it
// may come after the caller is gone, so it must hold only what outlives it.
class IStoreProductBuyer {
public:
    virtual ~IStoreProductBuyer() = default;
    virtual void BuyProduct(StoreProductName product, std::function<void(bool success)> completed) = 0;
};

}  // namespace Tundralis
