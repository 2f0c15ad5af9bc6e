#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// The shop's offers of single items, as the crafting windows read them: the
// amount one rewarded advert grants and whether gems or adverts give the item.
// The shop's remote settings will implement it.
class IItemsForAd {
public:
    virtual ~IItemsForAd() = default;

    // 0 when the item is not offered for adverts.
    virtual int GetAmount(ItemId item) const = 0;
    // True when the item has a gems offer or a positive amount per advert.
    virtual bool CheckIfGivenForGemsOrAds(ItemId item) const = 0;
};

}  // namespace Tundralis
