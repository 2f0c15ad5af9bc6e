#pragma once

#include <string>
#include <vector>

#include "crafting/BigCrafterSlotsDataSerializable.h"
#include "crafting/CraftedItemsCountSerializable.h"
#include "crafting/CrafterId.h"
#include "crafting/CraftingItemSerializable.h"
#include "crafting/TraderProgressSerializable.h"
#include "crafting/WorkshopId.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The craft model's saved group: craft records per workshop, crafted counts,
// the traders' handed-over workshops and the big crafters' slot lists, one
// composite key per entry.
class CraftModelData final : public ModelDataBase {
public:
    using CraftingItemsTable = Engine::OrderedMap<WorkshopId, CraftingItemSerializable>;
    using CraftedCountTable = Engine::OrderedMap<ItemId, int>;
    using TradedWorkshopsTable = Engine::OrderedMap<CrafterId, std::vector<WorkshopId>>;
    using SlotsTable = Engine::OrderedMap<CrafterId, BigCrafterSlotsDataSerializable>;

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::CraftModel; }

    CraftingItemsTable& CraftingItems() { return _craftingItems; }
    const CraftingItemsTable& CraftingItems() const { return _craftingItems; }
    CraftedCountTable& CraftedCount() { return _craftedCount; }
    const CraftedCountTable& CraftedCount() const { return _craftedCount; }
    TradedWorkshopsTable& TradersTradedWorkshops() { return _tradersTradedWorkshops; }
    const TradedWorkshopsTable& TradersTradedWorkshops() const { return _tradersTradedWorkshops; }
    SlotsTable& BigCraftersSlotsData() { return _bigCraftersSlotsData; }
    const SlotsTable& BigCraftersSlotsData() const { return _bigCraftersSlotsData; }

    static std::string GetCraftingInProcessKey(WorkshopId workshop);
    static std::string GetCraftedCountKey(ItemId item);
    static std::string GetTraderProgressKey(CrafterId crafter);
    static std::string GetBigCrafterSlotsDataKey(CrafterId crafter);

    // The saved texts of the records, compact, fields in their order.
    static std::string ToJson(const CraftingItemSerializable& record);
    static std::string ToJson(const CraftedItemsCountSerializable& record);
    static std::string ToJson(const TraderProgressSerializable& record);
    static std::string ToJson(const BigCrafterSlotsDataSerializable& record);

    // Reads a group's values as loading does, for readers outside the save store (the fuzz target).
    void ReadValues(const Brask::IModelDataUpdates& data) { OnDataLoaded(data); }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;
    // Every workshop's record key (each gathering adds them all, first of
    // all), and room for every value the gathering adds.
    void RegisterKnownKeys() override;

private:
    // Set once the workshop keys are registered: the gathering then adds them unregistered.
    bool _workshopKeysRegistered = false;
    CraftingItemsTable _craftingItems;
    CraftedCountTable _craftedCount;
    TradedWorkshopsTable _tradersTradedWorkshops;
    SlotsTable _bigCraftersSlotsData;
};

}  // namespace Tundralis
