/*
 * Couples an item id with an amount as an immutable-by-interface value, and gives it equality and
 * a hash so it can serve as a key.
 */
#pragma once

#include <cstddef>
#include <functional>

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

template <>
struct std::hash<Tundralis::ItemTypeAmountPair> {
    std::size_t operator()(const Tundralis::ItemTypeAmountPair& pair) const noexcept {
        const std::size_t id = std::hash<int>{}(static_cast<int>(pair.Id()));
        // Hashes both compared fields. The shifts make order matter, so id 3 with amount 5
        // normally differs from id 5 with amount 3, which a bare xor would merge.
        return id ^ (std::hash<int>{}(pair.Amount()) + 0x9e3779b97f4a7c15ULL + (id << 6) + (id >> 2));
    }
};
