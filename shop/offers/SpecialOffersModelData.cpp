/*
 * Keeps the set of shown offers and turns it into one boolean save key per offer. Loading and key
 * registration walk the full list of offers, while saving writes only those in the set.
 */
#include "shop/offers/SpecialOffersModelData.h"

#include <string>

#include "framework/save/CompositeDataKey.h"
#include "spine/saving/SavingModel.h"

namespace Tundralis {

namespace {

// An offer missing from this list would be neither registered nor loaded.
constexpr SpecialOffer SpecialOffersModelDataAll[] = {SpecialOffer::NoAds, SpecialOffer::ToolDamageBoost};

std::string SpecialOffersModelDataKey(SpecialOffer offer) {
    // Every value but NoAds gets the second name, so a further offer needs its own name here to
    // avoid sharing a key.
    const char* name = offer == SpecialOffer::NoAds ? "NoAds" : "ToolDamageBoost";
    return Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::SpecialOffersShownPrefix_) + name;
}

}  // namespace

void SpecialOffersModelData::ProvideUpdates() {
    for (SpecialOffer offer : _shown) AddUpdate(SpecialOffersModelDataKey(offer), true, true);
}

void SpecialOffersModelData::RegisterKnownKeys() {
    for (SpecialOffer offer : SpecialOffersModelDataAll) RegisterKey(SpecialOffersModelDataKey(offer));
}

void SpecialOffersModelData::SaveNow() {
    if (Save()) SavingModel::Instance().SaveableData().Save();
}

void SpecialOffersModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _shown.clear();
    for (SpecialOffer offer : SpecialOffersModelDataAll)
        if (data.GetBool(SpecialOffersModelDataKey(offer), false, false)) _shown.insert(offer);
}

}  // namespace Tundralis
