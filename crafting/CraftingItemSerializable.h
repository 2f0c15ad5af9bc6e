/*
 * Holds one workshop's craft for saving: the item, count and claim costs are set by the
 * constructor, while the done time and finished mark can change later through setters.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "crafting/ICraftingItem.h"
#include "items/ItemTypeAmountPair.h"

namespace Tundralis {

// A workshop's craft record as saved; the finished mark is never saved.
class CraftingItemSerializable final : public ICraftingItem {
public:
    CraftingItemSerializable() = default;
    // The claim costs are taken by value and moved in; the finished mark is not a parameter and
    // starts false.
    CraftingItemSerializable(Tundralis::ItemId item, int count, std::int64_t doneTime,
                             std::vector<ItemTypeAmountPair> itemsToSpendOnClaim)
        : _itemId(item), _count(count), _craftDoneTime(doneTime), _itemsToSpendOnClaim(std::move(itemsToSpendOnClaim)) {}

    Tundralis::ItemId ItemId() const override { return _itemId; }
    std::int64_t CraftDoneTime() const override { return _craftDoneTime; }
    // Leaves the finished mark alone, so a caller that moves the time has to update the mark
    // itself.
    void SetCraftDoneTime(std::int64_t doneTime) { _craftDoneTime = doneTime; }
    int Count() const override { return _count; }
    bool IsCrafted() const override { return _isCrafted; }
    void SetIsCrafted(bool crafted) { _isCrafted = crafted; }
    const std::vector<ItemTypeAmountPair>& ItemsToSpendOnClaim() const { return _itemsToSpendOnClaim; }

private:
    Tundralis::ItemId _itemId = Tundralis::ItemId::Undefined;
    int _count = 0;
    std::int64_t _craftDoneTime = 0;
    std::vector<ItemTypeAmountPair> _itemsToSpendOnClaim;
    bool _isCrafted = false;
};

}  // namespace Tundralis
