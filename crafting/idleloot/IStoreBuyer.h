#pragma once

#include <functional>
#include <string>

#include "crafting/StoreProductName.h"

namespace Tundralis {

// Prices and buys store products (StoreModel implements it); the callback gets whether the purchase went through.
class IStoreBuyer {
public:
    virtual ~IStoreBuyer() = default;
    virtual void BuyProduct(StoreProductName product, std::function<void(bool)> completed) = 0;
    // The product's shown price; empty when unknown.
    virtual std::string GetPrice(StoreProductName product) const = 0;
};

}  // namespace Tundralis
