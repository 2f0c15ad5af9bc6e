#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// One item the get-more-items window still offers: how many are missing and
// how many one rewarded advert gives (0: no advert offer).
struct GetMoreItemsRow {
    ItemId item = ItemId::Undefined;
    int missing = 0;
    int amountPerAd = 0;

    bool operator==(const GetMoreItemsRow&) const = default;
};

}  // namespace Tundralis
