/*
 * Pairs an item id with an unchecked amount, so code that reads it, such as Drop3dItem, has to
 * deal with zero and negative values itself.
 */
#pragma once

#include <cstdint>

#include "items/ItemId.h"

namespace Tundralis::Gameplay {

// One dropped item and its amount.
class ItemDropConfig {
public:
    ItemDropConfig() = default;
    ItemDropConfig(ItemId itemId, std::int32_t amount) : _itemId(itemId), _amount(amount) {}

    ItemId GetItemId() const { return _itemId; }
    std::int32_t Amount() const { return _amount; }

private:
    ItemId _itemId = ItemId::Undefined;
    std::int32_t _amount = 0;
};

}  // namespace Tundralis::Gameplay
