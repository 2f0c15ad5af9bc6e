#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "items/ItemCategory.h"
#include "items/inventory/EquipmentType.h"
#include "items/views/IEquipmentItemViewModel.h"
#include "items/views/IInventoryItemViewModel.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

using ItemCellList = std::vector<std::shared_ptr<IInventoryItemViewModel>>;
using EquipmentCellList = std::vector<std::shared_ptr<IEquipmentItemViewModel>>;

// The scrolling list of the inventory's equipment and resources tabs: the
// cells of each category section and of each equipment-kind section, the
// section names, the category just rebuilt and the categories of the tab.
class IItemListViewModel : public Brask::IDisposable {
public:
    virtual const std::map<ItemCategory, ItemCellList>& ItemLists() const = 0;
    virtual const std::map<ItemCategory, std::string>& CategoryNames() const = 0;
    // In the order the sections are made: first appearance of each kind.
    virtual const Engine::OrderedMap<EquipmentType, EquipmentCellList>& EquipmentTypeLists() const = 0;
    virtual const std::map<EquipmentType, std::string>& EquipmentTypeNames() const = 0;
    // Undefined between two rebuilds, so every rebuild is announced.
    virtual Brask::Reactive::IReactiveProperty<ItemCategory>* CategoryUpdate() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::vector<ItemCategory>>* ActiveCategories() = 0;
};

}  // namespace Tundralis
