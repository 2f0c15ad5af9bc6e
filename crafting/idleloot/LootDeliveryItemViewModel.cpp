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
    _generated = Engine::Subscription(_lootDeliveryModel.ItemGenerated,
                                      [this](const SerializableGuid& id, Tundralis::ItemId generated, int) {
                                          if (id == _deliverySource && generated == _itemId) UpdateAmount();
                                      });
    _claimed = Engine::Subscription(_lootDeliveryModel.Claimed, [this](const SerializableGuid& id) {
        if (id == _deliverySource) UpdateAmount();
    });
    _skipped = Engine::Subscription(_lootDeliveryModel.TimeSkipped, [this](const SerializableGuid& id) {
        if (id == _deliverySource) UpdateAmount();
    });
}

void LootDeliveryItemViewModel::UpdateAmount() {
    _amount.SetValue(_lootDeliveryModel.GetAmountGenerated(_deliverySource, _itemId));
}

void LootDeliveryItemViewModel::Dispose() {
    _generated = Engine::Subscription();
    _claimed = Engine::Subscription();
    _skipped = Engine::Subscription();
}

}  // namespace Tundralis
