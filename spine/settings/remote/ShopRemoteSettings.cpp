#include "spine/settings/remote/ShopRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

RemoteJsonDocument JsonKey(const std::string Config::*key) { return RemoteConfigSource::ParseJsonKey(key); }

}  // namespace

ShopRemoteSettings::ShopRemoteSettings()
    : _shopDogBreeds(JsonKey(&Config::shopDogBreeds)),
      _shopGemRewards(JsonKey(&Config::shopGemRewards)),
      _shopTicketRewards(JsonKey(&Config::shopTicketRewards)),
      _shopCoinConversionStats(JsonKey(&Config::shopCoinConversionStats)),
      _shopChestTierRewards(JsonKey(&Config::shopChestTierRewards)),
      _tasksToUnlockShopCategories(JsonKey(&Config::tasksToUnlockShopCategories)),
      _itemsGivenForGems(JsonKey(&Config::itemsForGems)),
      _itemsGivenForAd(JsonKey(&Config::itemsForAd)) {}

}  // namespace Tundralis
