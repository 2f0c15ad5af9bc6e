/*
 * Translates the store's purchase records between memory and save keys. Loading rebuilds both
 * collections by asking for each key the game can write, while saving emits only the entries held;
 * the same key functions serve both directions, so the two stay in step.
 */
#include "shop/StoreModelData.h"

#include <cstdint>
#include <limits>

#include "framework/save/CompositeDataKey.h"
#include "shop/StoreProductsHelper.h"
#include "spine/saving/SavingModel.h"

namespace Tundralis {

namespace {

// The id tundralis.noads gives Purchased_tundralis.noads.
// StoreProductsHelper::GetPurchasedProductID builds the same key and must change together with
// this.
std::string StoreModelDataKey(const std::string& storeId) {
    return Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::Purchased_) + storeId;
}

}  // namespace

std::string StoreModelData::ResourcesPackPurchasesCountKey(UpgradableObjectId id) {
    return Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::ResourcesPacksPurchasesCount) +
           std::to_string(static_cast<int>(id));
}

int StoreModelData::ResourcesPackPurchasesCount(UpgradableObjectId id) const {
    // A lookup with the index operator would add a zero entry, which ProvideUpdates would then
    // write.
    auto found = _resourcesPacksPurchasesCount.find(id);
    return found != _resourcesPacksPurchasesCount.end() ? found->second : 0;
}

void StoreModelData::AddResourcesPackPurchase(UpgradableObjectId id) {
    int& count = _resourcesPacksPurchasesCount[id];
    // Stops at the maximum: overflow is undefined, and a negative count would load as never
    // bought.
    if (count < std::numeric_limits<int>::max()) ++count;
}

void StoreModelData::ProvideUpdates() {
    for (const std::string& storeId : _purchased) AddUpdate(StoreModelDataKey(storeId), true, true);
    for (const auto& [id, count] : _resourcesPacksPurchasesCount)
        AddUpdate(ResourcesPackPurchasesCountKey(id), static_cast<std::int32_t>(count), true);
}

// Has to cover the same keys that OnDataLoaded asks for.
void StoreModelData::RegisterKnownKeys() {
    for (const StoreProductInfo& info : StoreProductsHelper::All())
        if (info.product.Type == StoreProductType::NonConsumable) RegisterKey(StoreModelDataKey(info.storeId));
    for (const auto& member : Brask::EnumTraits<UpgradableObjectId>::Members)
        RegisterKey(ResourcesPackPurchasesCountKey(member.value));
}

void StoreModelData::SaveNow() {
    // The coordinator's record follows only when the group's own save reports true.
    if (Save()) SavingModel::Instance().SaveableData().Save();
}

void StoreModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // Emptied first, so a second load leaves nothing from the previous one.
    _purchased.clear();
    // Every non-consumable the game sells is looked up: a save records only the bought ones.
    for (const StoreProductInfo& info : StoreProductsHelper::All())
        if (info.product.Type == StoreProductType::NonConsumable &&
            data.GetBool(StoreModelDataKey(info.storeId), false, false))
            _purchased.insert(info.storeId);
    _resourcesPacksPurchasesCount.clear();
    // A negative count in a broken save counts as never bought.
    for (const auto& member : Brask::EnumTraits<UpgradableObjectId>::Members)
        if (const int count = data.GetInt(ResourcesPackPurchasesCountKey(member.value), 0, false); count > 0)
            _resourcesPacksPurchasesCount[member.value] = count;
}

}  // namespace Tundralis
