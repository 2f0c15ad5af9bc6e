/*
 * Keeps one start time per renewable item and moves it to and from the save. The constructor fixes
 * the set of ids and gives each a 0 entry; loading then overwrites these entries, and saving
 * writes them all back under the same keys.
 */
#include "items/renewable/RenewableItemsModelData.h"

#include <utility>

#include "framework/TextFormat.h"
#include "framework/save/CompositeDataKey.h"

namespace Tundralis {

// _keys[i] must belong to _renewableItems[i], since ProvideUpdates pairs them by index.
RenewableItemsModelData::RenewableItemsModelData(std::vector<ItemId> renewableItems)
    : _renewableItems(std::move(renewableItems)) {
    _keys.reserve(_renewableItems.size());
    for (ItemId id : _renewableItems) {
        _itemRegenStartDictionary[id] = 0;
        _keys.push_back(GetKey(id));
    }
}

// The key holds the enum's number, so renumbering an ItemId would detach its saved clock.
std::string RenewableItemsModelData::GetKey(ItemId id) {
    return Brask::TextFormat::Format(
        "{0}{1}", Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::RegenItemStartTs_),
        static_cast<int>(id));
}

std::int64_t RenewableItemsModelData::GetStart(ItemId id) const {
    auto it = _itemRegenStartDictionary.find(id);
    return it == _itemRegenStartDictionary.end() ? 0 : it->second;
}

void RenewableItemsModelData::SetStart(ItemId id, std::int64_t unixSeconds) {
    auto it = _itemRegenStartDictionary.find(id);
    // An unknown id is not inserted, as ProvideUpdates walks only _renewableItems and would never
    // save it.
    if (it != _itemRegenStartDictionary.end()) it->second = unixSeconds;
}

void RenewableItemsModelData::ProvideUpdates() {
    // Every clock is written each time, changed or not.
    for (std::size_t i = 0; i < _renewableItems.size(); ++i) AddUpdate(_keys[i], GetStart(_renewableItems[i]), true);
}

void RenewableItemsModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A fresh save has no clocks yet: 0 is expected, not an error.
    for (ItemId id : _renewableItems) _itemRegenStartDictionary[id] = data.GetLong(GetKey(id), 0, false);
}

}  // namespace Tundralis
