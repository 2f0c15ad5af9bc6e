/*
 * Shows one item of one delivery source as a cell: the picture and background are looked up once
 * at construction, while the amount follows the model. Each of the three model events leads to the
 * same step, a fresh read of the total, so the cell keeps no running count of its own. The model
 * is held by reference and must outlive the cell.
 */
#include "crafting/idleloot/LootDeliveryItemViewModel.h"

#include <utility>

#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"

namespace Tundralis {

LootDeliveryItemViewModel::LootDeliveryItemViewModel(Tundralis::ItemId item, SerializableGuid source,
                                                     const ItemsSettings* items, const ItemBackgroundSettings* backgrounds,
                                                     LootDeliveryGeneratorModel& deliveries)
    : _lootDeliveryModel(deliveries), _itemId(item), _deliverySource(std::move(source)) {
    const ItemSettings* settings = items != nullptr ? items->Get(item, true) : nullptr;
    if (settings != nullptr) {
        _icon = settings->Icon();
        if (backgrounds != nullptr)
            _background = backgrounds->GetBackground(item, settings->Category(), EquipmentBackgroundType::Default);
    }
    UpdateAmount();
    // The handlers hold a weak copy of the token and test it first, so once the cell is gone they
    // end before any member is read.
    const std::weak_ptr<const bool> live = _live;
    _generated = Engine::Subscription(_lootDeliveryModel.ItemGenerated,
                                      [this, live](const SerializableGuid& id, Tundralis::ItemId generated, int) {
                                          if (!live.expired() && id == _deliverySource && generated == _itemId)
                                              UpdateAmount();
                                      });
    _claimed = Engine::Subscription(_lootDeliveryModel.Claimed, [this, live](const SerializableGuid& id) {
        if (!live.expired() && id == _deliverySource) UpdateAmount();
    });
    _skipped = Engine::Subscription(_lootDeliveryModel.TimeSkipped, [this, live](const SerializableGuid& id) {
        if (!live.expired() && id == _deliverySource) UpdateAmount();
    });
}

void LootDeliveryItemViewModel::UpdateAmount() {
    _amount.SetValue(_lootDeliveryModel.GetAmountGenerated(_deliverySource, _itemId));
}

// The token goes first: it has no other owner, so handlers still to run in a raise under way see
// it expired at once. A second call changes nothing.
void LootDeliveryItemViewModel::Dispose() {
    _live.reset();
    _generated = Engine::Subscription();
    _claimed = Engine::Subscription();
    _skipped = Engine::Subscription();
}

}  // namespace Tundralis
