#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// The huntress's scavenge model as an item source: it registers itself with
// the item source when it is made.
class IHuntressItemSource {
public:
    virtual ~IHuntressItemSource() = default;

    // Her current event collects the item (an amount above 0); false without a current event.
    virtual bool CanCurrentEventProvide(ItemId item) const = 0;
};

}  // namespace Tundralis
