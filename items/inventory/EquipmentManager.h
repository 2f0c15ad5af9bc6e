#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "items/IEquipmentCreator.h"
#include "items/inventory/CombatStat.h"
#include "items/inventory/EquipmentHolder.h"
#include "items/inventory/GunComponentsHolder.h"
#include "items/inventory/ICombatStatsSource.h"
#include "items/inventory/IEquipmentManager.h"
#include "items/inventory/ResourceMovementType.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// The one entry point that creates, equips, unequips, marks seen and
// upgrades equipment and gun components, and computes the two combat stats.
// Every event is raised after the holders have changed.
class EquipmentManager final : public IEquipmentManager, public IEquipmentCreator, public ICombatStatsSource {
public:
    using Handler = Engine::Event<IEquipment&, ResourceMovementType, const std::string&>;

    EquipmentManager(EquipmentHolder& equipmentHolder, GunComponentsHolder& gunComponentsHolder)
        : _equipmentHolder(equipmentHolder), _gunComponentsHolder(gunComponentsHolder) {}

    Handler EquippedItemsChanged;
    Handler EquipmentModified;
    Handler EquipmentCreated;
    Engine::Event<> StatsChanged;

    // A new owned instance; equipped when asked unless it is an NPC's. Null
    // (nothing raised) when it cannot be made.
    Equipment* CreateNewEquipment(const std::string& source, ItemId id, bool autoEquip) override;
    // Not owned, raises nothing.
    Equipment* CreateDisplayEquipment(ItemId id);
    void RemoveEquipment(IEquipment& item);

    void EquipItem(IEquipment& item);
    void EquipItem(ItemId itemId);
    // Empties the item's slot, whoever is in it.
    void UnEquipItem(IEquipment& item);
    bool IsEquipped(const IEquipment& item) const;
    template <typename T>
    T* GetEquipped(EquipmentSlot slot) const {
        auto it = _equipmentHolder.AllEquipped().find(slot);
        if (it == _equipmentHolder.AllEquipped().end()) return nullptr;
        return dynamic_cast<T*>(_equipmentHolder.GetEquipment(it->second, false));
    }

    void SetSeen(IEquipment& item);
    void SetSeenAll() override;
    void SetDirty(ItemId id);
    void SetGunComponentDirty(ItemId id);
    void RefreshStats();

    Equipment* GetItem(const std::string& guid, bool isNullExpected) const {
        return _equipmentHolder.GetEquipment(guid, isNullExpected);
    }
    const std::vector<Equipment*>& GetAllEquipment() const { return _equipmentHolder.GetAllEquipment(); }
    std::vector<Equipment*> GetAllEquippedItems() const { return _equipmentHolder.GetAllEquippedItems(); }
    std::vector<Equipment*> GetAllUnEquippedItems() const { return _equipmentHolder.GetAllUnEquippedItems(); }
    std::vector<Equipment*> GetAllEquipmentWithId(ItemId itemId) const;
    std::vector<Equipment*> GetAllEquipmentForSlot(EquipmentSlot slot) const;
    std::vector<Equipment*> GetAllUnEquipedForSlot(EquipmentSlot slot) const;
    std::set<ItemId> GetAllEquipmentAndGunComponentItemIds() const;

    // Made new; added and equipped only when addToInventory. No event.
    GunComponent* CreateNewGunComponent(const std::string& source, ItemId id, bool addToInventory);
    void EquipGunComponent(IGunComponent& component);
    void UnequipGunComponent(IGunComponent& component);
    GunComponent* GetEquippedGunComponent(GunComponentSlot slot) const {
        return _gunComponentsHolder.GetEquippedComponent(slot);
    }
    const std::vector<GunComponent*>& GetAllGunComponents() const { return _gunComponentsHolder.GetAllComponents(); }
    std::vector<GunComponent*> GetAllGunComponentsWithId(ItemId itemId) const;

    // Computed once per refresh; "Cant calculate <stat>" and 0 for any other stat.
    int GetCombatStatValue(CombatStat stat) const override;
    Engine::Event<>& CombatStatsChanged() override { return StatsChanged; }

    EquipmentHolder& GetEquipmentHolder() const { return _equipmentHolder; }
    GunComponentsHolder& GetGunComponentsHolder() const { return _gunComponentsHolder; }

private:
    // IEquipmentManager / ICombatStatsSource
    void SetSeen(IItem& equipment) override;
    std::int32_t CalculateStat(CombatStat stat) const;
    std::int32_t CalculateWeaponPower() const;
    std::int32_t CalculateSniperLevel() const;

    EquipmentHolder& _equipmentHolder;
    GunComponentsHolder& _gunComponentsHolder;
    mutable Engine::OrderedMap<CombatStat, std::int32_t> _statsDictionary;
};

}  // namespace Tundralis
