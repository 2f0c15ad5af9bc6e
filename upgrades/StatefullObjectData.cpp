/*
 * Keeps running totals per item and compares them with the amounts in the settings, which are held
 * by reference and so must outlive this object.
 */
#include "upgrades/StatefullObjectData.h"

namespace Tundralis {

void StatefullObjectData::ApplyItems(ItemId item, int count) {
    _appliedItems[item] += count;
    // Raised after the total has changed, so a listener that asks for the count sees the new one.
    ItemsApplied.Raise(_objectId, item);
}

void StatefullObjectData::SetAppliedItems(ItemId item, int count) { _appliedItems.insert_or_assign(item, count); }

// With 5 required, a total of 3 fails and a total of 5 or more passes; an empty requirement list
// passes at once.
bool StatefullObjectData::AreAllRequiredItemsApplied() const {
    for (const auto& entry : _settings.RequiredItems())
        if (GetAppliedItemsCount(entry.first) < entry.second) return false;
    return true;
}

int StatefullObjectData::GetItemsRequirement(ItemId id) const {
    int amount = 0;
    return _settings.RequiredItems().TryGetValue(id, amount) ? amount : 0;
}

int StatefullObjectData::GetAppliedItemsCount(ItemId id) const {
    int amount = 0;
    return _appliedItems.TryGetValue(id, amount) ? amount : 0;
}

}  // namespace Tundralis
