/*
 * Connects a hand-over cell to the data of one object, which is looked up by GUID once, at
 * construction. The cell reads its counts from that data, puts items into it, and refreshes when
 * the data reports items applied to the same object and item.
 */
#include "upgrades/stateful/StatefulObjectItemViewModel.h"

#include <memory>

#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectData.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"

namespace Tundralis {

StatefulObjectItemViewModel::StatefulObjectItemViewModel(const std::string& objectGuid,
                                                         const StatefulObjectWindowContext& context, ItemId itemId)
    : ItemHandOverCell(context, itemId, std::string(SourcePrefix) + objectGuid), _objectGuid(objectGuid),
      _object(StatfullObjectCompletionTimeProvider::Find(objectGuid)) {
    // Runs here because the overrides below and _object are not ready while the base is being
    // constructed.
    Setup();
    if (StatefullObjectData* data = _object ? _object->ObjectData() : nullptr) {
        std::weak_ptr<bool> alive = Alive();
        _itemsApplied = Engine::Subscription(data->ItemsApplied, [this, alive](const std::string& object, ItemId item) {
            if (!alive.expired() && object == _objectGuid && item == Item()) Refresh();
        });
    }
}

void StatefulObjectItemViewModel::ReadObject(int& applied, int& required) const {
    // Without the object's data both counts keep the values the caller passed in.
    if (const StatefullObjectData* data = _object ? _object->ObjectData() : nullptr) {
        applied = data->GetAppliedItemsCount(Item());
        required = data->GetItemsRequirement(Item());
    }
}

bool StatefulObjectItemViewModel::PutIn(int amount) {
    StatefullObjectData* data = _object ? _object->ObjectData() : nullptr;
    // False tells the caller that nothing was put in.
    if (data == nullptr) return false;
    data->ApplyItems(Item(), amount);
    return true;
}

void StatefulObjectItemViewModel::Dispose() {
    ItemHandOverCell::Dispose();
    // Safe when the object's data is gone: the subscription knows its event has ended.
    _itemsApplied.Reset();
}

}  // namespace Tundralis
