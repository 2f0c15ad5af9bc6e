#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "items/ItemId.h"

namespace Tundralis {

// An item, an amount and the source tag of the change. Two values are equal
// when item and source are; the amount is not compared, so a running total
// of one source stays "the same" entry while it grows.
class ItemTypeAmountSource {
public:
    ItemTypeAmountSource() = default;
    ItemTypeAmountSource(ItemId id, int amount, std::string source)
        : _id(id), _amount(amount), _source(std::move(source)) {}

    ItemId Id() const { return _id; }
    int Amount() const { return _amount; }
    const std::string& Source() const { return _source; }

    friend bool operator==(const ItemTypeAmountSource& a, const ItemTypeAmountSource& b) {
        return a._id == b._id && a._source == b._source;
    }
    friend ItemTypeAmountSource operator+(const ItemTypeAmountSource& a, int b) {
        return ItemTypeAmountSource(a._id, a._amount + b, a._source);
    }

private:
    ItemId _id{};
    int _amount = 0;
    std::string _source;
};

}  // namespace Tundralis

// Hashes what equality compares (item and source), so equal values share a
// bucket in hash sets and maps whatever their amounts.
template <>
struct std::hash<Tundralis::ItemTypeAmountSource> {
    std::size_t operator()(const Tundralis::ItemTypeAmountSource& value) const noexcept {
        std::size_t seed = std::hash<int>{}(static_cast<int>(value.Id()));
        seed ^= std::hash<std::string>{}(value.Source()) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        return seed;
    }
};
