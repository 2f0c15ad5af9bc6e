#pragma once

#include <functional>

#include "shop/StoreProductName.h"

namespace Tundralis {

// Buys a store product (StoreModel implements it); the callback gets whether the purchase went through.
class IStoreBuyer {
public:
    virtual ~IStoreBuyer() = default;
    virtual void BuyProduct(StoreProductName product, std::function<void(bool)> completed) = 0;
};

}  // namespace Tundralis
