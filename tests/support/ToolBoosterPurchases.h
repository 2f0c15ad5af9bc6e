#pragma once

#include "crafting/StoreProductName.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/idleloot/StoreProductCategory.h"
#include "platform/core/Event.h"

namespace Tests {

// The store's purchases as the tool-damage booster reads them: bought once
// the test says so; the test raises the completion itself.
class ToolBoosterPurchases : public Tundralis::IStorePurchases {
public:
    bool WasNonConsumablePurchased(Tundralis::StoreProductName product) const override {
        return bought && product == Tundralis::StoreProductName::ToolDamageBooster;
    }
    Engine::Event<Tundralis::StoreProductCategory>& PurchaseCompleted() override { return completed; }

    bool bought = false;
    Engine::Event<Tundralis::StoreProductCategory> completed;
};

}  // namespace Tests
