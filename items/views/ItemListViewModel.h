#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/reactive/ReactiveProperty.h"
#include "items/inventory/ResourceMovementType.h"
#include "items/views/AliveToken.h"
#include "items/views/IItemListViewModel.h"
#include "items/views/InventoryTabType.h"
#include "items/views/ItemViewSettings.h"
#include "platform/core/Event.h"

namespace Tundralis {

class Equipment;
class EquipmentItemViewModel;
class EquipmentManager;
class IEquipment;
class IItem;
class InventoryModel;

// The list of the equipment and resources tabs. The equipment tab shows
// every owned piece not of an excluded kind, one section per kind: kinds in
// order of their most powerful piece, the dog's kinds last. The resources
// tab shows the present counted items of four categories. A section is
// rebuilt when one of its items appears or runs out, and the equipment tab
// at every equip and unequip, where a kind whose pieces are unchanged keeps
// its cells (they follow the equip themselves); other amount changes reach
// only their cell.
class ItemListViewModel final : public IItemListViewModel {
public:
    using ClickHandler = std::function<void(IItem&)>;

    ItemListViewModel(InventoryModel& inventoryModel, const ItemViewSettings& settings, InventoryTabType initialTab,
                      ClickHandler onItemClick, std::set<EquipmentType> excludedEquipmentTypes);
    ~ItemListViewModel() override;

    const std::map<ItemCategory, ItemCellList>& ItemLists() const override { return _itemLists; }
    const std::map<ItemCategory, std::string>& CategoryNames() const override { return _categoryNames; }
    const Engine::OrderedMap<EquipmentType, EquipmentCellList>& EquipmentTypeLists() const override {
        return _equipmentTypeLists;
    }
    const std::map<EquipmentType, std::string>& EquipmentTypeNames() const override { return _equipmentTypeNames; }
    Brask::Reactive::IReactiveProperty<ItemCategory>* CategoryUpdate() override { return &_categoryUpdate; }
    Brask::Reactive::IReactiveProperty<std::vector<ItemCategory>>* ActiveCategories() override {
        return &_activeCategories;
    }

    void UpdateTab(InventoryTabType tab);
    void Dispose() override;

    // Listed after the rest, by type rather than by power.
    static constexpr std::array<EquipmentType, 3> DogEquipmentTypes = {EquipmentType::DogBreed, EquipmentType::DogVest,
                                                                      EquipmentType::DogCollar};

private:
    void UpdateList(ItemCategory category);
    void UpdateItemList(ItemCategory category);
    void UpdateEquipmentList();
    static bool IsSameSection(const std::vector<EquipmentItemViewModel*>& cells, const std::vector<Equipment*>& section);
    void OnItemChanged(ItemId id);
    void OnEquippedItemsChanged();
    bool IsActive(ItemCategory category) const;

    InventoryModel* _inventoryModel;
    EquipmentManager* _equipment;
    ItemViewSettings _settings;
    std::unordered_map<ItemId, int> _itemCounts;
    std::set<EquipmentType> _excludedEquipmentTypes;
    std::map<ItemCategory, ItemCellList> _itemLists;
    std::map<ItemCategory, std::string> _categoryNames;
    Engine::OrderedMap<EquipmentType, EquipmentCellList> _equipmentTypeLists;
    // The same cells by their own type, owned by the lists above.
    std::map<EquipmentType, std::vector<EquipmentItemViewModel*>> _equipmentCells;
    std::map<EquipmentType, std::string> _equipmentTypeNames;
    Brask::Reactive::ReactiveProperty<ItemCategory> _categoryUpdate{ItemCategory::Undefined};
    Brask::Reactive::ReactiveProperty<std::vector<ItemCategory>> _activeCategories;
    ClickHandler _onItemClick;
    AliveToken _alive;
    Engine::Subscription _itemChanged;
    Engine::Subscription _equippedChanged;
};

}  // namespace Tundralis
