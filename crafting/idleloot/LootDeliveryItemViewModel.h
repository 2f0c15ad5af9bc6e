#pragma once

#include <memory>
#include <string>

#include "crafting/idleloot/IIdleLootItemViewModel.h"
#include "framework/SerializableGuid.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

class ItemBackgroundSettings;
class ItemsSettings;
class LootDeliveryGeneratorModel;

// A loot delivery's cell: follows the model's shown amount of its item for
// one source (no number while it is 0).
class LootDeliveryItemViewModel final : public IIdleLootItemViewModel {
public:
    // Without the catalogue or the backgrounds the cell shows no picture.
    LootDeliveryItemViewModel(Tundralis::ItemId item, SerializableGuid source, const ItemsSettings* items,
                              const ItemBackgroundSettings* backgrounds, LootDeliveryGeneratorModel& deliveries);

    Tundralis::ItemId ItemId() const override { return _itemId; }
    const std::string& Icon() const override { return _icon; }
    const std::string& Background() const override { return _background; }
    Brask::Reactive::IReactiveProperty<int>& Amount() override { return _amount; }
    bool NoValueWhenAmountIsZero() const override { return true; }
    void Dispose() override;

private:
    void UpdateAmount();

    LootDeliveryGeneratorModel& _lootDeliveryModel;
    Tundralis::ItemId _itemId;
    SerializableGuid _deliverySource;
    std::string _icon;
    std::string _background;
    Brask::Reactive::ReactiveProperty<int> _amount;
    // A raise under way still calls a listener removed during it, and the
    // window may drop this cell from inside the model's own raise: the
    // handlers run only while this token lives.
    std::shared_ptr<const bool> _live = std::make_shared<const bool>(true);
    Engine::Subscription _generated;
    Engine::Subscription _claimed;
    Engine::Subscription _skipped;
};

}  // namespace Tundralis
