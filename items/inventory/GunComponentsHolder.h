#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "items/inventory/GunComponent.h"
#include "framework/save/SimpleDataKey.h"
#include "items/inventory/EquippedItemInstancesHolder.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

class ItemsSettings;

// Every owned gun component, which GUID sits in each component slot, and
// their save texts: per id the records "id,GUID,level,power,new" joined by
// ';', and the equipped GUIDs joined by ','. After every load one scope,
// magazine, barrel and stock exist.
class GunComponentsHolder final : public EquippedItemInstancesHolder<GunComponentSlot> {
public:
    using GuidMap = Engine::OrderedMap<std::string, std::unique_ptr<GunComponent>>;
    static constexpr std::array<ItemId, 4> InitialGunComponents{
        ItemId::SniperRifleScope, ItemId::SniperRifleMagazine, ItemId::SniperRifleBarrel, ItemId::SniperRifleStock};
    // Where the equipped GUIDs are saved.
    static constexpr Brask::SimpleDataKey EquippedGunComponentsKey = Brask::SimpleDataKey::GunComponentsEquipped;

    explicit GunComponentsHolder(const ItemsSettings* itemsSettings);

    // At its settings' starting level with power 0; null without gun component settings.
    GunComponent* CreateNewGunComponent(ItemId id, bool addToList, bool isNew);
    // False (nothing added) for a GUID already held.
    bool AddComponent(std::unique_ptr<GunComponent> component);
    // Also clears its slot and marks its id dirty, so the next save drops it.
    void RemoveComponent(const std::string& guid);
    GunComponent* GetComponent(const std::string& guid) const;
    GunComponent* GetEquippedComponent(GunComponentSlot slot) const;
    // Equipping and unequipping mark the equipped set dirty, so it is saved.
    void EquipComponent(const IGunComponent& component);
    void UnequipComponent(GunComponentSlot slot);
    const std::vector<GunComponent*>& GetAllComponents() const { return _gunComponentsList; }
    // In slot-map order, skipping GUIDs that no component has.
    std::vector<GunComponent*> GetAllEquippedComponents() const;
    const GuidMap* GetAllGunComponentsWithId(ItemId id) const;

    // The first owned component; null when none (no display instance).
    IItem* Get(ItemId id) const;
    bool Has(ItemId id) const;

    // Built in the one shared builder: valid until the next build.
    const std::string& CreateComponentsSaveString(ItemId id) const;
    void LoadComponentsFromString(std::string_view data);
    void LoadEquippedFromString(std::string_view list);
    void EnsureInitialGunComponents();
    // The text as a 32-bit decimal; 0, with "Failed to parse: <text>", when it is none.
    static std::int32_t ParseProperty(std::string_view property);

    // IItemInstancesHolder
    const std::vector<ItemId>& KnownIds() const override {
        static const std::vector<ItemId> none;
        return none;
    }
    IItem* GetFirst(ItemId id) override { return Get(id); }
    IItem* CreateNew(ItemId id) override { return CreateNewGunComponent(id, true, false); }
    void Load(ItemId, const std::string& savedText) override { LoadComponentsFromString(savedText); }
    std::string GetSaveText(ItemId id) const override { return CreateComponentsSaveString(id); }
    void LoadEquipped(const std::string& savedText) override { LoadEquippedFromString(savedText); }
    void EnsureInitialItems() override { EnsureInitialGunComponents(); }

private:
    std::unique_ptr<GunComponent> Build(ItemId id, std::string guid, std::int32_t level, std::int32_t powerLevel,
                                        bool isNew, bool useStartingLevel) const;
    void LoadRecord(std::string_view record);

    const ItemsSettings* _itemsSettings;
    Engine::OrderedMap<ItemId, GuidMap> _componentDict;
    std::unordered_map<std::string, ItemId> _idByGuid;
    std::vector<GunComponent*> _gunComponentsList;
    // The last component made without adding it; the next one replaces it.
    std::unique_ptr<GunComponent> _unowned;
};

}  // namespace Tundralis
