#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "items/ItemTypeAmountPair.h"

namespace Tundralis {

// A reward as its owner saved it: the id and the items it was built with, so
// that a random reward keeps its draw after a reload. No item list means the
// reward draws anew.
class RewardsSerializable {
public:
    explicit RewardsSerializable(int rewardId) : _rewardId(rewardId) {}
    RewardsSerializable(int rewardId, std::vector<ItemTypeAmountPair> items)
        : _rewardId(rewardId), _items(std::move(items)) {}

    int RewardId() const { return _rewardId; }
    const std::optional<std::vector<ItemTypeAmountPair>>& Items() const { return _items; }

private:
    int _rewardId;
    std::optional<std::vector<ItemTypeAmountPair>> _items;
};

}  // namespace Tundralis
