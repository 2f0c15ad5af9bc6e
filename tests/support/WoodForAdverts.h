#pragma once

#include "hud/IItemsForAd.h"
#include "items/ItemId.h"
#include "spine/models/ModelBase.h"

namespace Tests {

// Wood for 50 per advert (so also sold); no other item at all.
struct WoodForAdverts : Tundralis::ModelBase, Tundralis::IItemsForAd {
    int GetAmount(Tundralis::ItemId item) const override { return item == Tundralis::ItemId::Wood ? 50 : 0; }
    bool CheckIfGivenForGemsOrAds(Tundralis::ItemId item) const override { return GetAmount(item) > 0; }
};

}  // namespace Tests
