/*
 * Holds two item lists that stay fixed once built, either from vectors or from an asset's fields.
 * A default object has both lists empty, which is what TaskSettings carries until its fields are
 * read.
 */
#pragma once

#include <vector>

#include "items/ItemTypeAmountPair.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay::Tasks {

// The items a task takes and gives when the sequence completes it.
class TaskCompletionInventoryChanges {
public:
    TaskCompletionInventoryChanges() = default;
    TaskCompletionInventoryChanges(std::vector<ItemTypeAmountPair> itemsToAdd,
                                   std::vector<ItemTypeAmountPair> itemsToRemove)
        : _itemsToAdd(std::move(itemsToAdd)), _itemsToRemove(std::move(itemsToRemove)) {}

    // Authored as {"_itemsToAdd": [{"_id": 10, "_amount": 3}], "_itemsToRemove": [...]}.
    static TaskCompletionInventoryChanges Read(const Engine::FieldReader& fields);

    const std::vector<ItemTypeAmountPair>& ItemsToAdd() const { return _itemsToAdd; }
    const std::vector<ItemTypeAmountPair>& ItemsToRemove() const { return _itemsToRemove; }
    // Looks only at whether the lists have entries, so a pair with amount 0 still counts as a
    // change.
    bool HasAnyChanges() const { return !_itemsToAdd.empty() || !_itemsToRemove.empty(); }

private:
    std::vector<ItemTypeAmountPair> _itemsToAdd;
    std::vector<ItemTypeAmountPair> _itemsToRemove;
};

}  // namespace Tundralis::Gameplay::Tasks
