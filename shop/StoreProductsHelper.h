#pragma once

#include <span>
#include <string>

#include "crafting/StoreProductName.h"
#include "framework/save/CompositeDataKey.h"
#include "shop/StoreProduct.h"

namespace Tundralis {

// What the game knows of a product without the store: how it sells, its id
// in the platform store and the price shown while the store gave none.
struct StoreProductInfo {
    StoreProduct product;
    const char* storeId = "";
    const char* offlinePrice = "";
};

// The store's ids and save keys of its products.
struct StoreProductsHelper {
    // Every product the game sells.
    static std::span<const StoreProductInfo> All() {
        using Type = StoreProductType;
        using Category = StoreProductCategory;
        static constexpr StoreProductInfo products[] = {
            {{StoreProductName::NoAds, Type::NonConsumable, Category::NoAds}, "tundralis.noads", "$4.99"},
            {{StoreProductName::ResourcesPack1, Type::Consumable, Category::ResourcesPacks}, "tundralis.resourcespack1",
             "$1.99"},
            {{StoreProductName::ResourcesPack2, Type::Consumable, Category::ResourcesPacks}, "tundralis.resourcespack2",
             "$2.99"},
            {{StoreProductName::ResourcesPack3, Type::Consumable, Category::ResourcesPacks}, "tundralis.resourcespack3",
             "$4.99"},
            {{StoreProductName::ResourcesPack4, Type::Consumable, Category::ResourcesPacks}, "tundralis.resourcespack4",
             "$9.99"},
            {{StoreProductName::ResourcesPack5, Type::Consumable, Category::ResourcesPacks}, "tundralis.resourcespack5",
             "$19.99"},
            {{StoreProductName::ResourcesPackOnlyResources1, Type::Consumable, Category::ResourcesPacks},
             "tundralis.resourcespackonlyresources1", "$1.99"},
            {{StoreProductName::ToolDamageBooster, Type::NonConsumable, Category::Boosters},
             "tundralis.tooldamagebooster", "$1.99"},
            {{StoreProductName::DoubleIdleLoot, Type::NonConsumable, Category::Boosters}, "tundralis.doubleidleloot",
             "$4.99"},
            {{StoreProductName::SniperMiniGameUpgrade, Type::NonConsumable, Category::Boosters},
             "tundralis.sniperminigameupgrade", "$2.99"},
            {{StoreProductName::BattlePass1, Type::NonConsumable, Category::BattlePass}, "tundralis.battlepass1",
             "$9.99"},
            {{StoreProductName::BattlePass2, Type::NonConsumable, Category::BattlePass}, "tundralis.battlepass2",
             "$9.99"},
            {{StoreProductName::ScavengePass, Type::NonConsumable, Category::BattlePass}, "tundralis.scavengepass",
             "$4.99"},
            {{StoreProductName::rifle_A15Custom, Type::NonConsumable, Category::Weapons}, "tundralis.rifle_a15custom",
             "$4.99"},
            {{StoreProductName::handgun_tactical, Type::NonConsumable, Category::Weapons}, "tundralis.handgun_tactical",
             "$2.99"},
            {{StoreProductName::sniper_42, Type::NonConsumable, Category::Weapons}, "tundralis.sniper_42", "$4.99"},
            {{StoreProductName::Outfit, Type::Consumable, Category::Skin}, "tundralis.outfit", "$1.99"},
            {{StoreProductName::Backpack, Type::Consumable, Category::Skin}, "tundralis.backpack", "$1.99"},
            {{StoreProductName::ToolSkin, Type::Consumable, Category::Skin}, "tundralis.toolskin", "$1.99"},
        };
        return products;
    }
    // Null for a product the game does not sell.
    static const StoreProductInfo* Find(StoreProductName name) {
        for (const StoreProductInfo& info : All())
            if (info.product.Name == name) return &info;
        return nullptr;
    }
    // Null for a store id the game does not sell.
    static const StoreProductInfo* FindByStoreId(const std::string& storeId) {
        for (const StoreProductInfo& info : All())
            if (storeId == info.storeId) return &info;
        return nullptr;
    }
    // The id the platform store sells the product under; "" for one it does not know.
    static std::string GetStoreId(StoreProductName product) {
        const StoreProductInfo* info = Find(product);
        return info != nullptr ? info->storeId : "";
    }
    // The key of the store's group under which a bought product is recorded.
    static std::string GetPurchasedProductID(StoreProductName product) {
        return Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::Purchased_) + GetStoreId(product);
    }
};

}  // namespace Tundralis
