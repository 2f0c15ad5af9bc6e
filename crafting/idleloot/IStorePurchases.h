#pragma once

#include "crafting/StoreProductName.h"
#include "crafting/idleloot/StoreProductCategory.h"
#include "platform/core/Event.h"

namespace Tundralis {

// What features read of the store's purchase records (StoreModel implements it).
class IStorePurchases {
public:
    virtual ~IStorePurchases() = default;
    // The saved purchase data records the non-consumable product as bought.
    virtual bool WasNonConsumablePurchased(StoreProductName product) const = 0;
    // After every completed purchase, with the product's category.
    virtual Engine::Event<StoreProductCategory>& PurchaseCompleted() = 0;
};

}  // namespace Tundralis
