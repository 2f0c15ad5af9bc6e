#pragma once

#include <string>

#include "framework/save/CompositeDataKey.h"
#include "shop/StoreProductName.h"

namespace Tundralis {

// The store's ids and save keys of its products.
struct StoreProductsHelper {
    // The id the platform store sells the product under; "" for one it does not know.
    static std::string GetStoreId(StoreProductName product) {
        switch (product) {
            case StoreProductName::NoAds: return "tundralis.noads";
            case StoreProductName::ToolDamageBooster: return "tundralis.tooldamagebooster";
            case StoreProductName::DoubleIdleLoot: return "tundralis.doubleidleloot";
            case StoreProductName::SniperMiniGameUpgrade: return "tundralis.sniperminigameupgrade";
            default: break;
        }
        return {};
    }
    // The key of the store's group under which a bought product is recorded.
    static std::string GetPurchasedProductID(StoreProductName product) {
        return Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::Purchased_) + GetStoreId(product);
    }
};

}  // namespace Tundralis
