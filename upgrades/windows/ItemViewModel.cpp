/*
 * Keeps one item's hand-over cell for an upgradable object in step with the two models that can
 * change its numbers. The base cell gets the object's counts through ReadObject and hands items
 * over through PutIn; changes come back as events from the inventory and the objects model, each
 * filtered down to this cell before Refresh.
 */
#include "upgrades/windows/ItemViewModel.h"

#include <memory>
#include <string>

#include "framework/EnumTraits.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/ResourceMovementSource.h"
#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectsModel.h"

namespace Tundralis {

ItemViewModel::ItemViewModel(const UpgradeObjectWindowContext& context, UpgradableObjectId objectId, ItemId itemId)
    : ItemHandOverCell(context, itemId, std::string(ResourceMovementSource::UpgradeObject) + UpgradableObjectIdName(objectId)), _objects(context.objects),
      _objectId(objectId) {
    // Run from this body, when _objects and _objectId are set: a virtual call made in the base
    // constructor would not reach the overrides here.
    Setup();
    std::weak_ptr<bool> alive = Alive();
    if (context.inventory != nullptr)
        _itemChanged = Engine::Subscription(context.inventory->ItemChanged, [this, alive](ItemId id, int, const std::string&) {
            if (!alive.expired() && id == Item()) Refresh();
        });
    if (_objects != nullptr)
        _itemApplied = Engine::Subscription(_objects->ItemApplied(), [this, alive](UpgradableObjectId object, ItemId id) {
            if (!alive.expired() && object == _objectId && id == Item()) Refresh();
        });
}

void ItemViewModel::ReadObject(int& applied, int& required) const {
    // With no model or an unknown object both outputs stay as the caller set them.
    if (const UpgradableObjectData* data = _objects != nullptr ? _objects->GetUpgradableObject(_objectId, true) : nullptr) {
        applied = data->GetAppliedItemsCount(Item());
        required = data->GetItemsRequirement(Item());
    }
}

bool ItemViewModel::PutIn(int amount) {
    return _objects != nullptr && _objects->ApplyItem(_objectId, ItemTypeAmountPair(Item(), amount));
}

void ItemViewModel::Dispose() {
    ItemHandOverCell::Dispose();
    _itemChanged.Reset();
    _itemApplied.Reset();
}

}  // namespace Tundralis
