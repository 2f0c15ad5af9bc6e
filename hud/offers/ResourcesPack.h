#pragma once

#include <vector>

#include "crafting/idleloot/IStoreBuyer.h"
#include "items/ItemTypeAmountPair.h"
#include "spine/settings/remote/ResourcesPackSettings.h"

namespace Tundralis {
class IInventory;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// The contents of a resource pack offered at an upgradable object: for each
// item the upgrade still asks for, the part the inventory lacks, times the
// pack's multiplier of the item's category (resources and unique resources;
// other categories are not in a pack), rounded up. Counted once, when made.
class ResourcesPack {
public:
    // An amount no multiplier takes a pack beyond.
    static constexpr int MaxItemAmount = 1'000'000'000;

    ResourcesPack(const ResourcesPackSettings& settings, const ItemsSettings* items, const IInventory* inventory,
                  const std::vector<ItemTypeAmountPair>& requiredItems);

    // None when the settings name a product the store does not know.
    StoreProductName Product() const { return _product; }
    const std::vector<ItemTypeAmountPair>& Items() const { return _items; }

private:
    StoreProductName _product = StoreProductName::None;
    std::vector<ItemTypeAmountPair> _items;
};

}  // namespace Tundralis::UI
