#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "items/IInventory.h"
#include "items/IItem.h"
#include "items/ItemTypeAmountPair.h"
#include "items/inventory/InventoryModelData.h"
#include "items/inventory/InventoryModelParts.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"
#include "spine/settings/remote/ResourceSerializable.h"

namespace Tundralis {

class ItemsSettings;
class SettingsModel;

// The one inventory of the game: every counted item with its amount, the
// holders of instance items, the initial grant once per save. Every Add and
// Remove raises ItemChanged(id, delta, source) after the data has changed.
class InventoryModel final : public ModelBase, public IInventory {
public:
    // The initial resources of a fresh save; null when there are none.
    using InitialResourcesSource = std::function<const std::vector<ResourceSerializable>*()>;

    // The game's: the item catalogue of the local settings, the initial
    // resources of the remote economy section.
    explicit InventoryModel(SettingsModel& settingsModel, InventoryModelParts parts = {});
    InventoryModel(const ItemsSettings* itemsSettings, InitialResourcesSource initialResources,
                   InventoryModelParts parts = {});

    Engine::Event<ItemId, int, const std::string&> ItemChanged;

    // The live object of the id (see InventoryModelData::Get); null, logged, when none.
    IItem* Get(ItemId id) { return _data.Get(id); }
    template <typename T>
    T* Get(ItemId id) {
        return dynamic_cast<T*>(_data.Get(id));
    }
    bool Has(ItemId id) const { return _data.Has(id); }
    bool TryGet(ItemId id, IItem*& item);
    bool HasEnough(ItemId itemId, int expectedAmount);
    // The list made at load; null when no counted item has the category.
    const std::vector<IItem*>* GetItemsOfCategory(ItemCategory category) const;
    bool DoesItemBelongToEquipment(ItemId id) const { return _data.DoesItemBelongToEquipment(id); }

    // Raises ItemChanged(id, amount, source) even when nothing could be
    // added; null when the touched object is no T or nothing was made.
    template <typename T>
    T* Add(ItemId id, int amount, const std::string& source) {
        IItem* touched = AddItem(id, amount, source);
        return dynamic_cast<T*>(touched);
    }
    // Raises ItemChanged(id, -amount, source), also for an id without a counted item.
    void Remove(ItemId id, int amount, const std::string& source);

    // IInventory
    void Add(ItemId id, int amount, const std::string& source) override { AddItem(id, amount, source); }
    void Remove(const ItemTypeAmountPair& data, const std::string& source) override;
    int GetAmount(ItemId id) const override;

    void ResetTotalAmountOfItem(ItemId id) { _data.ResetTotalAmount(id); }
    void SetSeen(IItem& item);
    void SetSeenAll();

    // The counted items with an amount above 0, in ascending id order.
    std::vector<IItem*> ExistingItems() const;
    std::vector<IItem*> AllItems() const;

    ModelDataBase& SaveableData() override { return _data; }
    InventoryModelData& Data() { return _data; }
    IEquipmentManager* EquipmentManager() const { return _parts.equipmentManager.get(); }
    IGlobalStatsManager* GlobalStatsManager() const { return _parts.globalStatsManager.get(); }

    static constexpr const char* InitialItemsSource = "OnDataLoadedInitialItemsGranted";

protected:
    // The initial grant (once per save), then the global stats.
    void OnDataLoaded() override;

private:
    IItem* AddItem(ItemId id, int amount, const std::string& source);

    InventoryModelParts _parts;
    InitialResourcesSource _initialResources;
    InventoryModelData _data;
};

}  // namespace Tundralis
