#include "shop/StoreModel.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "crafting/views/IToastPresenter.h"
#include "items/IInventory.h"
#include "platform/core/Log.h"
#include "platform/services/StoreStandIn.h"
#include "shop/StoreProductsHelper.h"

namespace Tundralis {

StoreModel::StoreModel(Collaborators collaborators) : _c(std::move(collaborators)) {}

StoreModel::~StoreModel() { *_alive = false; }

ItemId StoreModel::WeaponOf(StoreProductName product) {
    switch (product) {
        case StoreProductName::rifle_A15Custom: return ItemId::Rifle_A15custom;
        case StoreProductName::handgun_tactical: return ItemId::Handgun_tactical;
        case StoreProductName::sniper_42: return ItemId::Sniper_42;
        default: break;
    }
    return ItemId::Undefined;
}

void StoreModel::OnDataLoaded() {
    _data.Verify();
    // The SDK keeps its own switch; a save that records no-ads keeps the adverts off.
    if (_c.setNoAdsPurchased && WasNonConsumablePurchased(StoreProductName::NoAds)) _c.setNoAdsPurchased();
}

void StoreModel::BuyProduct(StoreProductName product, std::function<void(bool)> completed) {
    BuyAsync(product, std::move(completed)).Forget();
}

Engine::Task<> StoreModel::BuyAsync(StoreProductName product, std::function<void(bool)> completed) {
    const std::weak_ptr<bool> alive = _alive;
    bool online = false;
    if (_c.hasConnection) {
        try {
            online = co_await _c.hasConnection();
        } catch (const std::exception& error) {
            // A check that ends with the connection model is no connection.
            Engine::Log::Warning(std::string("[StoreModel] The connection check failed: ") + error.what());
        }
    }
    const auto live = alive.lock();
    if (live == nullptr || !*live) {
        if (completed) completed(false);
        co_return;
    }
    if (!online) {
        if (_c.toasts != nullptr) _c.toasts->ShowToast(OfflineToast);
        if (completed) completed(false);
        co_return;
    }
    const StoreProductInfo* info = StoreProductsHelper::Find(product);
    if (info == nullptr) {
        Engine::Log::Error("[StoreModel] The store sells no product " + std::to_string(static_cast<int>(product)));
        if (completed) completed(false);
        co_return;
    }
    StartStorePurchase(info->product, info->storeId, std::move(completed));
}

void StoreModel::StartStorePurchase(const StoreProduct& product, const std::string& storeId,
                                    std::function<void(bool)> completed) {
    const std::weak_ptr<bool> alive = _alive;
    Engine::StoreStandIn::Purchase(
        storeId, [this, alive, product, completed = std::move(completed)](const Engine::StoreStandIn::PurchaseResult& result) {
            const auto live = alive.lock();
            // Answered after the store model went: nothing can record it, so the
            // caller hears of no success (a non-consumable comes back with a restore).
            const bool granted = result.success && live != nullptr && *live;
            if (granted) CompletePurchase(product);
            else if (!result.success) Engine::Log::Info("[StoreModel] Purchase of " + result.productId + " failed: " + result.error);
            if (completed) completed(granted);
        });
}

void StoreModel::CompletePurchase(const StoreProduct& product) {
    ProcessPurchase(product);
    // Copied: a listener may start another purchase.
    const StoreProduct bought = product;
    _purchaseCompleted.Raise(bought.Category);
    _productPurchaseCompleted.Raise(bought);
    _purchaseFinalized.Raise(bought);
}

void StoreModel::ProcessPurchase(const StoreProduct& product) {
    if (product.Type == StoreProductType::NonConsumable) {
        const StoreProductInfo* info = StoreProductsHelper::Find(product.Name);
        if (info != nullptr && _data.AddPurchased(info->storeId)) _data.SaveNow();
    }
    switch (product.Category) {
        case StoreProductCategory::NoAds:
            if (_c.setNoAdsPurchased) _c.setNoAdsPurchased();
            break;
        case StoreProductCategory::Weapons: {
            // One of each: a restore or a second purchase does not add a copy.
            const ItemId weapon = WeaponOf(product.Name);
            if (weapon != ItemId::Undefined && _c.inventory != nullptr && _c.inventory->GetAmount(weapon) <= 0)
                _c.inventory->Add(weapon, 1, WeaponSource);
            break;
        }
        // The skins window grants the skin it sold; the boosters' owners listen to the purchase.
        case StoreProductCategory::Skin:
        case StoreProductCategory::Boosters:
        case StoreProductCategory::ResourcesPacks:
        // The pass models read the record.
        case StoreProductCategory::BattlePass: break;
    }
}

std::string StoreModel::GetPrice(StoreProductName product) const {
    const StoreProductInfo* info = StoreProductsHelper::Find(product);
    if (info == nullptr) return {};
    std::optional<std::string> price = Engine::StoreStandIn::GetLocalizedPrice(info->storeId);
    return price.has_value() && !price->empty() ? std::move(*price) : std::string(info->offlinePrice);
}

bool StoreModel::WasNonConsumablePurchased(StoreProductName product) const {
    const StoreProductInfo* info = StoreProductsHelper::Find(product);
    return info != nullptr && info->product.Type == StoreProductType::NonConsumable && _data.IsPurchased(info->storeId);
}

void StoreModel::RestorePurchases() {
    const std::weak_ptr<bool> alive = _alive;
    Engine::StoreStandIn::RestorePurchases([this, alive](const std::vector<std::string>& storeIds) {
        const auto live = alive.lock();
        if (live == nullptr || !*live) return;
        for (const std::string& storeId : storeIds) {
            const StoreProductInfo* info = StoreProductsHelper::FindByStoreId(storeId);
            // Only non-consumables are restored; a consumable granted twice would be a gift.
            if (info == nullptr || info->product.Type != StoreProductType::NonConsumable) continue;
            if (_data.IsPurchased(storeId)) continue;
            CompletePurchase(info->product);
        }
    });
}

void StoreModel::RecordUpgradableResourcePackPurchase(UpgradableObjectId id) {
    _data.AddResourcesPackPurchase(id);
    // Written at once, as every purchase: a bought pack must survive a crash.
    _data.SaveNow();
}

}  // namespace Tundralis
