#include "upgrades/windows/ItemViewModel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/EnumTraits.h"
#include "hud/IItemSource.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectsModel.h"

namespace Tundralis {

ItemViewModel::ItemViewModel(const UpgradeObjectWindowContext& context, UpgradableObjectId objectId, ItemId itemId)
    : _c(context), _objectId(objectId), _itemId(itemId),
      _resourceMovementSource("UpgradeObject_" + UpgradableObjectIdName(objectId)) {
    const Amounts amounts = Read();
    if (const ItemSettings* item = _c.items != nullptr ? _c.items->Get(itemId, true) : nullptr) {
        _itemName = amounts.required < 2 ? item->NameSingular() : item->NamePlural();
        _itemIcon = item->Icon();
    }
    UpdateCount();
    std::weak_ptr<bool> alive = _alive;
    if (_c.inventory != nullptr)
        _itemChanged = Engine::Subscription(_c.inventory->ItemChanged, [this, alive](ItemId id, int, const std::string&) {
            if (!alive.expired() && id == _itemId) UpdateCount();
        });
    if (_c.objects != nullptr)
        _itemApplied = Engine::Subscription(_c.objects->ItemApplied(), [this, alive](UpgradableObjectId object, ItemId id) {
            if (!alive.expired() && object == _objectId && id == _itemId) UpdateCount();
        });
}

ItemViewModel::Amounts ItemViewModel::Read() const {
    Amounts amounts;
    if (_c.inventory != nullptr) amounts.owned = _c.inventory->GetAmount(_itemId);
    if (UpgradableObjectData* data = _c.objects != nullptr ? _c.objects->GetUpgradableObject(_objectId, true) : nullptr) {
        amounts.applied = data->GetAppliedItemsCount(_itemId);
        amounts.required = data->GetItemsRequirement(_itemId);
    }
    return amounts;
}

void ItemViewModel::UpdateCount() {
    const Amounts amounts = Read();
    _count.SetValue(std::to_string(amounts.applied) + "/" + std::to_string(amounts.required));
    _currentActionState.SetValue(amounts.applied >= amounts.required ? ItemActionState::Done
                                 : amounts.owned < 1                 ? ItemActionState::CannotDo
                                                                     : ItemActionState::CanDo);
}

void ItemViewModel::HandleActionButtonClick(UI::IResourcesFlightDestination& destination, const std::string& source) {
    if (_c.objects == nullptr || _c.inventory == nullptr) return;
    const Amounts amounts = Read();
    const int missing = amounts.required - amounts.applied;
    if (amounts.owned <= 0) {
        if (_c.showGetMoreItems && missing > 0)
            _c.showGetMoreItems({ItemTypeAmountPair(_itemId, missing)}, GetMorePlacement);
        return;
    }
    if (missing <= 0) return;
    const int count = std::min(missing, amounts.owned);
    // Recorded first: the inventory change below refreshes the cell with the new hand-over.
    if (!_c.objects->ApplyItem(_objectId, ItemTypeAmountPair(_itemId, count))) return;
    // The removal rebuilds the window's cells while the player is there, which can free this one (and the
    // source text it was handed): nothing of it is read after the removal.
    UI::FlyingResourcesFacadeModel* flights = _c.flights;
    const ItemId item = _itemId;
    const std::string movementSource = source;
    _c.inventory->Remove(item, count, movementSource);
    if (flights != nullptr) flights->StartFlightFromItemsPanel(item, count, destination, MaxFlyingIcons);
}

void ItemViewModel::HandleFindButtonClick() {
    if (_c.itemSource != nullptr) _c.itemSource->TryShowItemSource(_itemId);
}

void ItemViewModel::Dispose() {
    _alive.reset();
    _itemChanged.Reset();
    _itemApplied.Reset();
}

}  // namespace Tundralis
