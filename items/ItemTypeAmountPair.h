#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// An item and an amount: the value used by every cost, reward and drop.
class ItemTypeAmountPair {
public:
    ItemTypeAmountPair() = default;
    ItemTypeAmountPair(ItemId type, int amount) : _id(type), _amount(amount) {}

    ItemId Id() const { return _id; }
    int Amount() const { return _amount; }

    friend bool operator==(const ItemTypeAmountPair&, const ItemTypeAmountPair&) = default;

private:
    ItemId _id{};
    int _amount = 0;
};

}  // namespace Tundralis
