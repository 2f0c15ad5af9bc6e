/*
 * Serves shop settings in two ways. The integer getters go to RemoteConfigSource::Live() on every
 * call and store nothing, so two calls can differ if the live configuration changes in between.
 * The JSON getters hand out references to documents filled by the constructor, so they keep their
 * content for as long as the section lives.
 */
#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// Shop unlocks and tables. Values are read from the remote configuration at each call. Its JSON keys are parsed
// once, when the section is built.
class ShopRemoteSettings {
public:
    // Needs the remote configuration source to be usable already, since every document is parsed
    // here.
    ShopRemoteSettings();
    int TaskToShowShopButton() const { return RemoteConfigSource::Live().taskToShowShopButton; }
    int TaskToShowCurrencies() const { return RemoteConfigSource::Live().taskToShowCurrencies; }
    int MaxShopChestTierTwoCountForSecuredReward() const {
        return RemoteConfigSource::Live().maxShopChestTierTwoCountForSecuredReward;
    }
    int ContentRarityForShopChestTierTwoSecuredReward() const {
        return RemoteConfigSource::Live().contentRarityForShopChestTierTwoSecuredReward;
    }
    int DaysToResetCPBoosterOffers() const { return RemoteConfigSource::Live().daysToResetCPBoosterOffers; }
    int TaskToShowTicketsOffer1() const { return RemoteConfigSource::Live().taskToShowTicketsOffer1; }
    int TaskToShowTicketsOffer2() const { return RemoteConfigSource::Live().taskToShowTicketsOffer2; }
    int TaskToShowTicketsOffer3() const { return RemoteConfigSource::Live().taskToShowTicketsOffer3; }
    // Reads taskToShowSpecialEquipments; the getter's name lacks the key's "Show", as does the
    // next one.
    int TaskToSpecialEquipments() const { return RemoteConfigSource::Live().taskToShowSpecialEquipments; }
    int TaskToSpecialDogShop() const { return RemoteConfigSource::Live().taskToShowSpecialDogShop; }
    // "shopDogBreeds"
    const RemoteJsonDocument& ShopDogBreeds() const { return _shopDogBreeds; }
    // "shopGemRewards"
    const RemoteJsonDocument& ShopGemRewards() const { return _shopGemRewards; }
    // "shopTicketRewards"
    const RemoteJsonDocument& ShopTicketRewards() const { return _shopTicketRewards; }
    // "shopCoinConversionStats"
    const RemoteJsonDocument& ShopCoinConversionStats() const { return _shopCoinConversionStats; }
    // "shopChestTierRewards"
    const RemoteJsonDocument& ShopChestTierRewards() const { return _shopChestTierRewards; }
    // "tasksToUnlockShopCategories"
    const RemoteJsonDocument& TasksToUnlockShopCategories() const { return _tasksToUnlockShopCategories; }
    // "itemsForGems"
    const RemoteJsonDocument& ItemsGivenForGems() const { return _itemsGivenForGems; }
    // "itemsForAd"
    const RemoteJsonDocument& ItemsGivenForAd() const { return _itemsGivenForAd; }

private:
    // Held by value, so the references returned above stay valid only while this section exists.
    RemoteJsonDocument _shopDogBreeds;
    RemoteJsonDocument _shopGemRewards;
    RemoteJsonDocument _shopTicketRewards;
    RemoteJsonDocument _shopCoinConversionStats;
    RemoteJsonDocument _shopChestTierRewards;
    RemoteJsonDocument _tasksToUnlockShopCategories;
    // Filled from itemsForGems, not from a key of the member's own name; _itemsGivenForAd likewise
    // comes from itemsForAd.
    RemoteJsonDocument _itemsGivenForGems;
    RemoteJsonDocument _itemsGivenForAd;
};

}  // namespace Tundralis
