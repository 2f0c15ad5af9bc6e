#pragma once

#include <functional>
#include <memory>
#include <string>

#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "hud/facade/IStorePurchasesRestorer.h"
#include "hud/gameplay/IStoreProductBuyer.h"
#include "hud/IUpgradableResourcePacks.h"
#include "items/ItemId.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "shop/IStoreProductEvents.h"
#include "shop/StoreModelData.h"
#include "shop/StoreProduct.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class IInventory;

namespace UI {
class IToastPresenter;
}

// The in-app store: buys products through the platform store, runs each
// product's purchase processor (which grants it), records the non-consumables
// bought in the StoreModel group and raises the purchase events.
class StoreModel final : public ModelBase,
                         public IStoreBuyer,
                         public IStoreProductBuyer,
                         public IStorePurchases,
                         public IStorePurchasesRestorer,
                         public IStoreProductEvents,
                         public IUpgradableResourcePacks {
public:
    static constexpr const char* OfflineToast = "Check your internet connection !";
    static constexpr const char* WeaponSource = "WeaponTrader";
    // The weapon a weapon product grants; Undefined for another product.
    static ItemId WeaponOf(StoreProductName product);

    struct Collaborators {
        // Shows the offline toast; none: nothing shown.
        UI::IToastPresenter* toasts = nullptr;
        // Whether the device is online now; none: offline.
        std::function<Engine::Task<bool>()> hasConnection;
        // The publishing SDK's no-ads switch; none: nothing told.
        std::function<void()> setNoAdsPurchased;
        // Where a bought weapon is created; none: the weapon is only recorded.
        IInventory* inventory = nullptr;
    };

    explicit StoreModel(Collaborators collaborators);
    ~StoreModel() override;

    // Offline: the toast and false. A product the game does not sell: false.
    // The callback runs once, possibly after the caller is gone.
    void BuyProduct(StoreProductName product, std::function<void(bool)> completed) override;
    // The store's localized price, else the built-in offline price; "" for a product not sold.
    std::string GetPrice(StoreProductName product) const override;
    bool WasNonConsumablePurchased(StoreProductName product) const override;
    // Asks the store for the non-consumables bought earlier and records them
    // (each through its processor, as a purchase).
    void RestorePurchases() override;

    bool IsUpgradableResourcePackAvailable(UpgradableObjectId id) const override {
        return _data.ResourcesPackPurchasesCount(id) < 1;
    }
    void RecordUpgradableResourcePackPurchase(UpgradableObjectId id) override;

    Engine::Event<StoreProductCategory>& PurchaseCompleted() override { return _purchaseCompleted; }
    Engine::Event<const StoreProduct&>& ProductPurchaseCompleted() override { return _productPurchaseCompleted; }
    Engine::Event<const StoreProduct&>& OnPurchaseFinalized() override { return _purchaseFinalized; }

    ModelDataBase& SaveableData() override { return _data; }

protected:
    void OnDataLoaded() override;

private:
    Engine::Task<> BuyAsync(StoreProductName product, std::function<void(bool)> completed);
    void StartStorePurchase(const StoreProduct& product, const std::string& storeId,
                            std::function<void(bool)> completed);
    // The product's purchase processor, then the events.
    void CompletePurchase(const StoreProduct& product);
    void ProcessPurchase(const StoreProduct& product);

    Collaborators _c;
    StoreModelData _data;
    Engine::Event<StoreProductCategory> _purchaseCompleted;
    Engine::Event<const StoreProduct&> _productPurchaseCompleted;
    Engine::Event<const StoreProduct&> _purchaseFinalized;
    // Store answers and connection checks may come after the model is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tundralis
