#include "upgrades/stateful/StatefulObjectItemViewModel.h"

#include <algorithm>

#include "hud/IItemSource.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectData.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"

namespace Tundralis {

StatefulObjectItemViewModel::StatefulObjectItemViewModel(const std::string& objectGuid,
                                                         const StatefulObjectWindowContext& context, ItemId itemId)
    : _objectGuid(objectGuid), _c(context), _itemId(itemId),
      _object(StatfullObjectCompletionTimeProvider::Find(objectGuid)),
      _resourceMovementSource(std::string(SourcePrefix) + objectGuid) {
    const Amounts amounts = Read();
    if (const ItemSettings* item = _c.items != nullptr ? _c.items->Get(itemId, true) : nullptr) {
        _itemName = amounts.required < 2 ? item->NameSingular() : item->NamePlural();
        _itemIcon = item->Icon();
    }
    if (StatefullObjectData* data = _object ? _object->ObjectData() : nullptr) {
        std::weak_ptr<bool> alive = _alive;
        _itemsApplied = Engine::Subscription(data->ItemsApplied, [this, alive](const std::string& object, ItemId item) {
            if (!alive.expired() && object == _objectGuid && item == _itemId) Refresh();
        });
    }
    Refresh();
}

StatefulObjectItemViewModel::Amounts StatefulObjectItemViewModel::Read() const {
    Amounts amounts;
    if (_c.inventory != nullptr) amounts.owned = _c.inventory->GetAmount(_itemId);
    if (const StatefullObjectData* data = _object ? _object->ObjectData() : nullptr) {
        amounts.applied = data->GetAppliedItemsCount(_itemId);
        amounts.required = data->GetItemsRequirement(_itemId);
    }
    return amounts;
}

void StatefulObjectItemViewModel::Refresh() {
    const Amounts amounts = Read();
    _count.SetValue(std::to_string(amounts.applied) + "/" + std::to_string(amounts.required));
    _currentActionState.SetValue(amounts.applied >= amounts.required ? ItemActionState::Done
                                 : amounts.owned < 1                 ? ItemActionState::CannotDo
                                                                     : ItemActionState::CanDo);
}

void StatefulObjectItemViewModel::HandleActionButtonClick(UI::IResourcesFlightDestination& destination,
                                                          const std::string& source) {
    StatefullObjectData* data = _object ? _object->ObjectData() : nullptr;
    if (data == nullptr || _c.inventory == nullptr) return;
    const Amounts amounts = Read();
    const int missing = amounts.required - amounts.applied;
    // More put in than asked (a requirement lowered since the save) is left as it is: taking a
    // negative amount would hand items back through a removal.
    if (missing <= 0) return;
    if (amounts.owned <= 0) {
        if (_c.showGetMoreItems) _c.showGetMoreItems({ItemTypeAmountPair(_itemId, missing)}, GetMorePlacement);
        return;
    }
    const int amount = std::min(missing, amounts.owned);
    // Recorded first: ItemsApplied refreshes the cell with the new amount.
    data->ApplyItems(_itemId, amount);
    // The removal rebuilds the window's cells while the player is there, which can free this one (and the
    // source text it was handed): nothing of it is read after the removal.
    UI::FlyingResourcesFacadeModel* flights = _c.flights;
    const ItemId item = _itemId;
    const std::string movementSource = source;
    _c.inventory->Remove(item, amount, movementSource);
    if (flights != nullptr) flights->StartFlightFromItemsPanel(item, amount, destination, MaxFlyingIcons);
}

void StatefulObjectItemViewModel::HandleFindButtonClick() {
    if (_c.itemSource != nullptr) _c.itemSource->TryShowItemSource(_itemId);
}

void StatefulObjectItemViewModel::Dispose() {
    _alive.reset();
    // Safe when the object's data is gone: the subscription knows its event has ended.
    _itemsApplied.Reset();
}

}  // namespace Tundralis
