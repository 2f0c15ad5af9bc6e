#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "crafting/CraftersGroupSettings.h"
#include "crafting/IUpgradableItemsCraftSettings.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/WorkshopLockSettings.h"
#include "items/rewards/ICraftSettings.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// Every craft recipe of the game, the workshop locks, the NPC-map crafter groups
// and the crafter window label overrides (the Craft entry of the local settings).
// The authored lists become lookup tables whenever they are read or set.
class CraftSettings : public Engine::ScriptableObject, public ICraftSettings, public IUpgradableItemsCraftSettings {
public:
    ENGINE_CLASS(CraftSettings, ScriptableObject)
    using RecipeList = std::vector<std::unique_ptr<ItemCraftSettings>>;

    // The products with one recipe per upgrade workshop: their recipe is found by workshop.
    static const std::vector<ItemId>& UpgradableItemsFallbackList();
    static bool IsInFallbackList(ItemId item);

    void ReadFields(Engine::FieldReader& fields) override;

    // The product's recipe; null (logged unless expected) when none.
    const ItemCraftSettings* Get(ItemId item, bool isNullExpected) const override;
    // The workshop's recipe, or null; the two tool workbenches have none here.
    const ItemCraftSettings* Get(WorkshopId workshop) const;
    const EquipmentItemCraftSettings* GetEquipmentItem(WorkshopId workshop) const;
    const UpgradableItemCraftSettings* GetUpgradableItem(WorkshopId workshop) const override;
    const SpecialEquipmentCraftSettings* GetSpecialEquipmentItem(StoreProductName product) const;
    const WorkshopLockSettings* GetWorkshopLock(WorkshopId workshop) const;
    const EquipmentWorkshopLockSettings* GetEquipmentWorkshopLock(WorkshopId workshop) const;
    const BaseLevelUpgradeWorkshopLockSettings* GetBaseLevelUpgradeWorkshopLock(WorkshopId workshop) const;
    const CraftersGroupSettings* GetCraftersGroup(CraftersGroupId id) const;
    const Engine::OrderedMap<CraftersGroupId, const CraftersGroupSettings*>& CraftersGroups() const {
        return _craftersGroupsDict;
    }
    const CrafterButtonLabelOverrideSettings* GetButtonLabelOverride(CrafterId crafter) const;
    const CrafterButtonLabelOverrideSettings* GetNameLabelOverride(CrafterId crafter) const;

    // The authored lists, for settings made in code; call RebuildLookups after a change.
    RecipeList _items;
    RecipeList _bigCrafterItems;
    std::vector<WorkshopLockSettings> _crafterItemsLocks;
    RecipeList _equipment;
    RecipeList _equipmentUpgrades;
    std::vector<EquipmentWorkshopLockSettings> _equipmentLockSettings;
    RecipeList _upgradableItemCraftSettings;
    RecipeList _upgradableItemUpgradesCraftSettings;
    std::vector<BaseLevelUpgradeWorkshopLockSettings> _baseLevelUpgradeLockSettings;
    std::vector<CraftersGroupSettings> _craftersGroups;
    std::vector<CrafterButtonLabelOverrideSettings> _buttonLabelOverrides;
    std::vector<CrafterButtonLabelOverrideSettings> _namesLabelOverrides;

    // Splits every recipe's requirements and refills the eleven tables in their
    // fixed order. A key met twice in one table keeps its first entry and logs.
    void RebuildLookups();

private:
    std::unordered_map<ItemId, const ItemCraftSettings*> _itemsByItemId;
    std::unordered_map<WorkshopId, const ItemCraftSettings*> _itemsByWorkshopId;
    std::unordered_map<WorkshopId, const WorkshopLockSettings*> _bigCrafterWorkshopsLocksDict;
    Engine::OrderedMap<CraftersGroupId, const CraftersGroupSettings*> _craftersGroupsDict;
    std::unordered_map<WorkshopId, const EquipmentItemCraftSettings*> _equipmentItemsByWorkshopId;
    std::unordered_map<WorkshopId, const EquipmentWorkshopLockSettings*> _equipmentWorkshopsLocksDict;
    std::unordered_map<WorkshopId, const UpgradableItemCraftSettings*> _upgradableItemsByWorkshopId;
    std::unordered_map<WorkshopId, const BaseLevelUpgradeWorkshopLockSettings*> _baseLevelUpgradeWorkshopsLocksDict;
    std::unordered_map<CrafterId, const CrafterButtonLabelOverrideSettings*> _buttonLabelOverridesDict;
    std::unordered_map<CrafterId, const CrafterButtonLabelOverrideSettings*> _namesLabelOverridesDict;
    std::unordered_map<StoreProductName, const SpecialEquipmentCraftSettings*> _specialEquipmentByProductNameDict;
};

}  // namespace Tundralis
