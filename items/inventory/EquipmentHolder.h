#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/save/SimpleDataKey.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/EquippedItemInstancesHolder.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

class CombatRemoteSettings;
class ItemsSettings;

// Every owned equipment instance, which GUID is worn in each slot, and their
// save texts: per id the records "id,GUID,level,power,rarity,new" joined by
// ';', and the equipped GUIDs joined by ','. A GUID is held at most once.
class EquipmentHolder final : public EquippedItemInstancesHolder<EquipmentSlot> {
public:
    using GuidMap = Engine::OrderedMap<std::string, std::unique_ptr<Equipment>>;
    // The simple save key of the equipped text.
    static constexpr Brask::SimpleDataKey EquippedItemsKey = Brask::SimpleDataKey::EquippedItems;

    // A null catalogue holds nothing. The combat section is only handed to the guns.
    explicit EquipmentHolder(const ItemsSettings* itemsSettings, const CombatRemoteSettings* combatSettings = nullptr);

    // Null, logged, without equipment settings or for a kind no class has.
    Equipment* CreateNewEquipment(ItemId id, bool addToList, bool isNew);
    // False (nothing added) for a GUID already held.
    bool AddItem(ItemId id, std::unique_ptr<Equipment> item);
    // Leaves the equipped set alone (the manager unequips first).
    void RemoveEquipment(const IEquipment& item);
    ItemId GetItemIdFromGuid(const std::string& guid) const;

    const std::vector<Equipment*>& GetAllEquipment() const { return _equipmentList; }
    std::vector<Equipment*> GetAllEquippedItems() const;
    std::vector<Equipment*> GetAllUnEquippedItems() const;
    // Null, with "Item does not exist with id: <GUID>" unless isNullExpected, when nobody has it.
    Equipment* GetEquipment(const std::string& guid, bool isNullExpected) const;
    void EquipItem(const std::string& guid);
    void UnEquipItem(EquipmentSlot slot);
    bool IsEquippedGuid(const std::string& guid) const;

    // The first owned instance; a display instance (not owned, kept for
    // reading) for an id never held; null once all were removed.
    IItem* Get(ItemId id);
    // Null when the id has none.
    const GuidMap* GetAllEquipmentWithId(ItemId id) const;
    bool Has(ItemId id) const;
    const Engine::OrderedMap<ItemId, std::string>& EquipmentFieldKeysById() const { return _equipmentFieldKeysById; }

    // Built in the one shared builder: valid until the next build.
    const std::string& CreateItemListSaveString(ItemId id) const;
    void LoadItemsFromString(std::string_view data);
    void LoadEquippedFromString(std::string_view list);
    // The text as a 32-bit decimal; 0, with "Couldn't parse: <text>", when it is none.
    static std::int32_t ParseProperty(std::string_view property);

    // IItemInstancesHolder
    const std::vector<ItemId>& KnownIds() const override { return _knownIds; }
    IItem* GetFirst(ItemId id) override { return Get(id); }
    IItem* CreateNew(ItemId id) override { return CreateNewEquipment(id, true, false); }
    void Load(ItemId, const std::string& savedText) override { LoadItemsFromString(savedText); }
    std::string GetSaveText(ItemId id) const override { return CreateItemListSaveString(id); }
    void LoadEquipped(const std::string& savedText) override { LoadEquippedFromString(savedText); }

private:
    std::unique_ptr<Equipment> Build(const EquipmentSettings& settings, std::string guid, Rarity rarity,
                                     std::int32_t level, std::int32_t powerLevel, bool isNew, bool loaded) const;
    const EquipmentSettings* EquipmentSettingsOf(ItemId id) const;
    void LoadRecord(std::string_view record);

    const ItemsSettings* _itemsSettings;
    const CombatRemoteSettings* _combatSettings;
    Engine::OrderedMap<ItemId, std::string> _equipmentFieldKeysById;
    std::vector<ItemId> _knownIds;
    Engine::OrderedMap<ItemId, GuidMap> _equipmentDict;
    // Every held GUID to its id, so lookups by GUID do not walk the ids.
    std::unordered_map<std::string, ItemId> _idByGuid;
    std::vector<Equipment*> _equipmentList;
    std::unordered_map<ItemId, std::unique_ptr<Equipment>> _displayItems;
};

}  // namespace Tundralis
