#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "sdk/notifications/UpgradableObjectId.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The store's saved group: the non-consumable products bought, each as
// "Purchased_<store id>" = true, and the resource packs bought per upgradable
// object, "ResourcesPacksPurchasesCount<object number>" = count. The group's
// other keys (daily deals, chests) are kept as they were read, for the shop
// features that own them.
class StoreModelData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::StoreModel; }

    // Asked every second (the boosters): a view, so the lookup makes no string.
    bool IsPurchased(std::string_view storeId) const { return _purchased.find(storeId) != _purchased.end(); }
    // Answers whether the product was not recorded yet.
    bool AddPurchased(const std::string& storeId) { return _purchased.insert(storeId).second; }
    // Writes the group and the saving coordinator's record of its keys at once:
    // a key not on that record is not read back, and a purchase must survive a crash.
    void SaveNow();

    // 0 for an object whose pack was never bought.
    int ResourcesPackPurchasesCount(UpgradableObjectId id) const;
    void AddResourcesPackPurchase(UpgradableObjectId id);
    static std::string ResourcesPackPurchasesCountKey(UpgradableObjectId id);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;
    void RegisterKnownKeys() override;

private:
    std::set<std::string, std::less<>> _purchased;
    std::map<UpgradableObjectId, int> _resourcesPacksPurchasesCount;
};

}  // namespace Tundralis
