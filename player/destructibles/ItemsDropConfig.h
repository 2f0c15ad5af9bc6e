/*
 * Holds the drop entries of one state as given, so an item may occur in several entries and
 * readers must add them up.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "player/destructibles/ItemDropConfig.h"

namespace Tundralis::Gameplay {

// What one state of a destructible drops.
class ItemsDropConfig {
public:
    ItemsDropConfig() = default;
    explicit ItemsDropConfig(std::vector<ItemDropConfig> items) : _items(std::move(items)) {}

    const std::vector<ItemDropConfig>& Items() const { return _items; }
    // Matches by id alone; an entry with amount 0 still counts.
    bool HasResource(ItemId id) const {
        return std::any_of(_items.begin(), _items.end(), [id](const ItemDropConfig& item) { return item.GetItemId() == id; });
    }

private:
    std::vector<ItemDropConfig> _items;
};

}  // namespace Tundralis::Gameplay
