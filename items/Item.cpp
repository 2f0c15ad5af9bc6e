/*
 * Answers the descriptive reads from the shared settings record, while the counters and flags
 * belong to each object.
 */
#include "items/Item.h"

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// The dirty flag is not passed in and keeps its in-class false, so even an item built as new
// starts out not dirty.
Item::Item(const ItemSettings& settings, std::int32_t amount, std::int64_t totalReceivedAmount, bool wasEverCollected,
           bool isNew)
    : _itemSettings(settings),
      _amount(amount),
      _totalReceivedAmount(totalReceivedAmount),
      _wasEverCollected(wasEverCollected),
      _isNew(isNew) {}

ItemId Item::Id() const { return _itemSettings.Id(); }
ItemCategory Item::Category() const { return _itemSettings.Category(); }
const std::string& Item::Icon() const { return _itemSettings.Icon(); }
const std::string& Item::NamePlural() const { return _itemSettings.NamePlural(); }
const std::string& Item::NameSingular() const { return _itemSettings.NameSingular(); }
bool Item::FliesToInventory() const { return _itemSettings.FliesToInventory(); }

void Item::SetSeen() {
    // An item already seen stops here, so repeated calls do not mark it dirty again.
    if (!_isNew) return;
    _isDirty = true;
    _isNew = false;
}

}  // namespace Tundralis
