#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/save/CompositeDataKey.h"
#include "items/IItem.h"
#include "items/Item.h"
#include "items/ItemCategory.h"
#include "items/ItemId.h"
#include "items/inventory/InventoryModelParts.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

class ItemsSettings;

// The saved inventory (data group InventoryModel): one counted item per
// common id, and the holders of instance items with their own records.
class InventoryModelData final : public ModelDataBase {
public:
    using CategoryLists = std::unordered_map<ItemCategory, std::vector<IItem*>>;

    // A null catalogue gives an inventory that holds nothing.
    InventoryModelData(const ItemsSettings* itemsSettings, InventoryModelParts& parts);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::InventoryModel; }

    // The counted item of the id, else the first instance of the equipment,
    // gun component or modifier holder; null, with "Item <name> not found"
    // logged, when none has it.
    IItem* Get(ItemId id);
    template <typename T>
    T* Get(ItemId id) {
        return dynamic_cast<T*>(Get(id));
    }
    // A counted item of the id with an amount above 0.
    bool Has(ItemId id) const;
    // The counted item of the id without any message; null when none.
    Item* FindCounted(ItemId id) const;

    // An equipment id makes one new instance (the amount is not used); any
    // other id adds the amount to its counted item, creating it when needed.
    // Null when the item cannot be created.
    IItem* Add(ItemId id, std::int32_t amount);
    // Lowers the counted amount, never below 0; ids without a counted item are left alone.
    void Remove(ItemId id, std::int32_t amount);
    void ResetTotalAmount(ItemId id);
    bool DoesItemBelongToEquipment(ItemId id) const;

    // The counted object of the id by its settings category; an instance
    // category gives the holder's new instance instead (in `instance`).
    // Null when the id has no settings or its kind cannot be made here;
    // throws ArgumentOutOfRangeError for a category no item class has.
    std::unique_ptr<Item> CreateItem(ItemId id, std::int32_t count, std::int64_t totalCount, bool wasEverCollected,
                                     bool isNew, IItem** instance = nullptr);

    static std::string GetAmountSaveKey(ItemId id);
    static std::string GetTotalAmountSaveKey(ItemId id);
    static std::string GetHistorySaveKey(ItemId id);
    static std::string GetIsNewSaveKey(ItemId id);
    static std::string GetComponentSaveKey(ItemId id);
    static std::string GetGlobalStatModifierSaveKey(ItemId id);
    static std::string GetEquipmentSaveKey(ItemId id);

    bool WereInitialItemsGranted() const { return _wereInitialItemsGranted; }
    void SetWereInitialItemsGranted(bool granted) { _wereInitialItemsGranted = granted; }

    const std::map<ItemId, std::unique_ptr<Item>>& CommonItems() const { return _commonItems; }
    const CategoryLists& CommonItemsByCategory() const { return _commonItemsByCategoryDict; }
    IItemInstancesHolder* EquipmentHolder() const { return _parts.equipmentHolder.get(); }
    IItemInstancesHolder* GunComponentsHolder() const { return _parts.gunComponentsHolder.get(); }
    IItemInstancesHolder* GlobalStatModifiersHolder() const { return _parts.globalStatModifiersHolder.get(); }
    const ItemsSettings* Settings() const { return _itemsSettings; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    // The key of an entry kept unchanged, built in a reused text: a save-all
    // where nothing changed makes no key texts.
    const std::string& KeptKey(Brask::CompositeDataKey prefix, ItemId id, bool separated);

    const ItemsSettings* _itemsSettings;
    InventoryModelParts& _parts;
    std::map<ItemId, std::unique_ptr<Item>> _commonItems;
    CategoryLists _commonItemsByCategoryDict;
    bool _wereInitialItemsGranted = false;
    std::string _keptKey;
};

}  // namespace Tundralis
