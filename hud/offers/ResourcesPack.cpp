/*
 * Works out the contents of a resource pack from what the player still lacks: for each required
 * item, the shortfall times its category's multiplier, rounded up and capped.
 */
#include "hud/offers/ResourcesPack.h"

#include <algorithm>
#include <cmath>

#include "items/IInventory.h"
#include "items/ItemCategory.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"

namespace Tundralis::UI {

ResourcesPack::ResourcesPack(const ResourcesPackSettings& settings, const ItemsSettings* items,
                             const IInventory* inventory, const std::vector<ItemTypeAmountPair>& requiredItems) {
    if (!TryParseStoreProductName(settings.productName, _product)) _product = StoreProductName::None;
    for (const ItemTypeAmountPair& required : requiredItems) {
        const ItemSettings* item = items != nullptr ? items->Get(required.Id(), true) : nullptr;
        if (item == nullptr) continue;
        // Stays 0 for other categories, which drops them below.
        float multiplier = 0.0f;
        if (item->Category() == ItemCategory::Resource) multiplier = settings.resourcesMultiplier;
        else if (item->Category() == ItemCategory::UniqueResource) multiplier = settings.uniqueResourcesMultiplier;
        const int held = inventory != nullptr ? inventory->GetAmount(required.Id()) : 0;
        // Subtracted as doubles so that no int can overflow; a surplus counts as 0.
        const double missing = std::max(0.0, static_cast<double>(required.Amount()) - static_cast<double>(held));
        // Needing 10, holding 4 with a multiplier of 1.25 gives 6 * 1.25 = 7.5, so 8.
        const double amount = std::ceil(missing * static_cast<double>(std::max(0.0f, multiplier)));
        // Written as a negation so that NaN is skipped too.
        if (!(amount >= 1.0)) continue;
        // Capped before the cast, as converting a double beyond int's range is undefined.
        _items.emplace_back(required.Id(), static_cast<int>(std::min(amount, static_cast<double>(MaxItemAmount))));
    }
}

}  // namespace Tundralis::UI
