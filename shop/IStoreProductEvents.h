#pragma once

#include "platform/core/Event.h"
#include "shop/StoreProduct.h"

namespace Tundralis {

// The store's purchase events with the product (StoreModel implements it):
// after every purchase, once its processor has run, PurchaseCompleted and
// then OnPurchaseFinalized.
class IStoreProductEvents {
public:
    virtual ~IStoreProductEvents() = default;
    virtual Engine::Event<const StoreProduct&>& ProductPurchaseCompleted() = 0;
    virtual Engine::Event<const StoreProduct&>& OnPurchaseFinalized() = 0;
};

}  // namespace Tundralis
