#include "shop/StoreModelData.h"

#include "framework/save/CompositeDataKey.h"
#include "shop/StoreProductsHelper.h"
#include "spine/saving/SavingModel.h"

namespace Tundralis {

namespace {

std::string StoreModelDataKey(const std::string& storeId) {
    return Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::Purchased_) + storeId;
}

}  // namespace

void StoreModelData::ProvideUpdates() {
    for (const std::string& storeId : _purchased) AddUpdate(StoreModelDataKey(storeId), true, true);
}

void StoreModelData::RegisterKnownKeys() {
    for (const StoreProductInfo& info : StoreProductsHelper::All())
        if (info.product.Type == StoreProductType::NonConsumable) RegisterKey(StoreModelDataKey(info.storeId));
}

void StoreModelData::SaveNow() {
    if (Save()) SavingModel::Instance().SaveableData().Save();
}

void StoreModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _purchased.clear();
    // Every non-consumable the game sells is looked up: a save records only the bought ones.
    for (const StoreProductInfo& info : StoreProductsHelper::All())
        if (info.product.Type == StoreProductType::NonConsumable &&
            data.GetBool(StoreModelDataKey(info.storeId), false, false))
            _purchased.insert(info.storeId);
}

}  // namespace Tundralis
