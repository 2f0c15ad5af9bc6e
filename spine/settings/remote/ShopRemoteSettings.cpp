/*
 * Fills the shop tables by parsing eight JSON configuration keys, one per document, while the
 * section is constructed.
 */
#include "spine/settings/remote/ShopRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

// Members are initialized in the order the header declares them, which this list follows. Each
// pointer to member tells ParseJsonKey which field to read; the last two members have names that
// differ from their keys.
ShopRemoteSettings::ShopRemoteSettings()
    : _shopDogBreeds(RemoteConfigSource::ParseJsonKey(&Config::shopDogBreeds)),
      _shopGemRewards(RemoteConfigSource::ParseJsonKey(&Config::shopGemRewards)),
      _shopTicketRewards(RemoteConfigSource::ParseJsonKey(&Config::shopTicketRewards)),
      _shopCoinConversionStats(RemoteConfigSource::ParseJsonKey(&Config::shopCoinConversionStats)),
      _shopChestTierRewards(RemoteConfigSource::ParseJsonKey(&Config::shopChestTierRewards)),
      _tasksToUnlockShopCategories(RemoteConfigSource::ParseJsonKey(&Config::tasksToUnlockShopCategories)),
      _itemsGivenForGems(RemoteConfigSource::ParseJsonKey(&Config::itemsForGems)),
      _itemsGivenForAd(RemoteConfigSource::ParseJsonKey(&Config::itemsForAd)) {}

}  // namespace Tundralis
