#pragma once

#include <cstdint>
#include <map>

#include "framework/IDisposable.h"
#include "items/IItem.h"
#include "items/IRenewableItems.h"
#include "items/ItemId.h"
#include "items/renewable/RenewableItemsModelData.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class GeneralRemoteSettings;
class InventoryModel;
class SettingsModel;
class TimeModel;

// Currencies that refill by themselves over real time up to a maximum (Fuel):
// one unit per elapsed interval of the device clock, checked on each second
// tick of game time. The start of the running unit is an absolute time, so
// units also accrue while the game is paused or closed.
class RenewableItemsModel final : public ModelBase, public IRenewableItems, public Brask::IDisposable {
public:
    static constexpr const char* RegenerationSource = "RenewableItemRegeneration";

    // The inventory must be loaded: its renewable currencies are taken now, once.
    RenewableItemsModel(InventoryModel& inventoryModel, SettingsModel& settingsModel, TimeModel& timeModel);
    // The same over a given remote section; null reads the built-in values.
    RenewableItemsModel(InventoryModel& inventoryModel, const GeneralRemoteSettings* general, TimeModel& timeModel);
    ~RenewableItemsModel() override = default;

    bool IsMaxed(const IItem& item) const;
    std::int32_t GetMaxAmount(ItemId id) const;
    // Seconds per unit.
    std::int64_t GetRegenDuration(ItemId id) const;
    // 0 when the id is not renewable or is full.
    std::int64_t GetTimeToNextIncrease(ItemId id) const;

    // IRenewableItems
    bool IsMaxed(ItemId item) const override;
    float GetTimeToFull(ItemId item) const override;

    // Whole seconds until full, as GetTimeToFull reports them.
    std::int64_t GetTimeToFullSeconds(ItemId id) const;

    const std::map<ItemId, IItem*>& Items() const { return _items; }
    RenewableItemsModelData& Data() { return _data; }
    ModelDataBase& SaveableData() override { return _data; }

    void Dispose() override;

private:
    void OnItemChanged(ItemId id);
    void OnSecondTick();
    void TryToRegenerate(IItem& item);
    static std::int64_t NowUnixSeconds();

    InventoryModel& _inventoryModel;
    const GeneralRemoteSettings* _general;
    TimeModel& _timeModel;
    std::map<ItemId, IItem*> _items;
    RenewableItemsModelData _data;
    Engine::Subscription _itemChanged;
    Engine::Subscription _secondsTick;
};

}  // namespace Tundralis
