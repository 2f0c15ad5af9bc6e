/*
 * Builds the cell view models of the inventory list for the chosen tab and tells the view what to
 * redraw. A tab becomes a set of categories, their lists are rebuilt, and then the active set is
 * announced. Later inventory events rebuild a category when an item appears or runs out, and
 * equipment events rebuild the equipment list while it is active. Equipment cells are carried over
 * where a kind's pieces did not change; item cells are made anew.
 */
#include "items/views/ItemListViewModel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/EnumTraits.h"
#include "items/IItem.h"
#include "items/catalogue/EquipmentTypesSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/views/EquipmentItemViewModel.h"
#include "items/views/InventoryItemViewModel.h"

namespace Tundralis {

ItemListViewModel::ItemListViewModel(InventoryModel& inventoryModel, const ItemViewSettings& settings,
                                     InventoryTabType initialTab, ClickHandler onItemClick,
                                     std::set<EquipmentType> excludedEquipmentTypes)
    : _inventoryModel(&inventoryModel), _equipment(dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager())),
      _settings(settings), _excludedEquipmentTypes(std::move(excludedEquipmentTypes)),
      _onItemClick(std::move(onItemClick)) {
    _categoryNames = {{ItemCategory::UniqueResource, "UNIQUE ITEMS"},
                      {ItemCategory::StoryItem, "STORY ITEMS"},
                      {ItemCategory::Blueprint, "BLUEPRINTS"}};
    if (settings.equipmentTypes != nullptr)
        for (const EquipmentTypeSettings& type : settings.equipmentTypes->EquipmentTypes())
            _equipmentTypeNames[type.EquipmentType] = type.NamePlural;
    UpdateTab(initialTab);
    _itemChanged = Engine::Subscription(inventoryModel.ItemChanged,
                                        _alive.Guard([this](ItemId id, int, const std::string&) { OnItemChanged(id); }));
    if (_equipment != nullptr)
        _equippedChanged = Engine::Subscription(_equipment->EquippedItemsChanged,
                                                _alive.Guard([this](IEquipment&, ResourceMovementType, const std::string&) {
                                                    OnEquippedItemsChanged();
                                                }));
}

ItemListViewModel::~ItemListViewModel() = default;

void ItemListViewModel::Dispose() {
    _alive.Kill();
    _itemChanged.Reset();
    _equippedChanged.Reset();
}

void ItemListViewModel::UpdateTab(InventoryTabType tab) {
    std::vector<ItemCategory> categories;
    // Tabs other than these two leave the set empty, which makes the view clear its sections.
    if (tab == InventoryTabType::Equipment) categories = {ItemCategory::Equipment};
    else if (tab == InventoryTabType::Resources)
        categories = {ItemCategory::Resource, ItemCategory::UniqueResource, ItemCategory::StoryItem,
                      ItemCategory::Blueprint};
    for (ItemCategory category : categories) UpdateList(category);
    // Always announced, also for the same categories again.
    _activeCategories.SetForced(std::move(categories));
}

void ItemListViewModel::UpdateList(ItemCategory category) {
    // A second update of the same category would otherwise set the value the property already
    // holds; going through Undefined makes it a change again.
    _categoryUpdate.SetValue(ItemCategory::Undefined);
    switch (category) {
    case ItemCategory::Equipment:
        UpdateEquipmentList();
        break;
    case ItemCategory::Resource:
    case ItemCategory::UniqueResource:
    case ItemCategory::StoryItem:
    case ItemCategory::Blueprint:
        UpdateItemList(category);
        break;
    default:
        break;
    }
    // Announced after the list is stored, because the view reads the list in response.
    _categoryUpdate.SetValue(category);
}

void ItemListViewModel::UpdateItemList(ItemCategory category) {
    ItemCellList cells;
    for (IItem* item : _inventoryModel->ExistingItems()) {
        if (item->Category() != category) continue;
        // No click handler is given here: unlike the equipment cells, these answer a tap just by
        // rereading the new mark.
        cells.push_back(std::make_shared<InventoryItemViewModel>(*item, *_inventoryModel, _settings, true, nullptr, true));
        // Remembered from the rebuild, so the item running out later removes its cell.
        _itemCounts[item->Id()] = item->Amount();
    }
    _itemLists[category] = std::move(cells);
}

// Sorts the pieces, groups them by kind and reuses a kind's cells where nothing moved. Powers 10,
// 30, 20 come out as 30, 20, 10, and equal ones keep the manager's order. Dog pieces follow all
// others, sorted by type value instead of power.
void ItemListViewModel::UpdateEquipmentList() {
    // A kind whose pieces are still the same, in the same order, keeps its cells.
    Engine::OrderedMap<EquipmentType, EquipmentCellList> previous = std::move(_equipmentTypeLists);
    // These are plain pointers to cells that previous keeps alive, so previous must stay in scope
    // until the comparison below is done.
    std::map<EquipmentType, std::vector<EquipmentItemViewModel*>> previousCells = std::move(_equipmentCells);
    // A moved-from container may still hold something; clear makes sure that the rebuild starts
    // empty.
    _equipmentTypeLists.clear();
    _equipmentCells.clear();
    if (_equipment == nullptr) return;
    std::vector<Equipment*> pieces;
    std::vector<Equipment*> dogPieces;
    for (Equipment* piece : _equipment->GetAllEquipment()) {
        const bool isDog = std::find(DogEquipmentTypes.begin(), DogEquipmentTypes.end(), piece->EquipmentType()) !=
                           DogEquipmentTypes.end();
        (isDog ? dogPieces : pieces).push_back(piece);
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Equipment* a, const Equipment* b) { return a->PowerLevel() > b->PowerLevel(); });
    std::stable_sort(dogPieces.begin(), dogPieces.end(), [](const Equipment* a, const Equipment* b) {
        return static_cast<int>(a->EquipmentType()) < static_cast<int>(b->EquipmentType());
    });
    pieces.insert(pieces.end(), dogPieces.begin(), dogPieces.end());
    Engine::OrderedMap<EquipmentType, std::vector<Equipment*>> sections;
    for (Equipment* piece : pieces)
        if (!_excludedEquipmentTypes.contains(piece->EquipmentType())) sections[piece->EquipmentType()].push_back(piece);
    for (const auto& [type, section] : sections) {
        EquipmentCellList& cells = _equipmentTypeLists[type];
        std::vector<EquipmentItemViewModel*>& concrete = _equipmentCells[type];
        const auto kept = previousCells.find(type);
        if (kept != previousCells.end() && IsSameSection(kept->second, section)) {
            // Moving the vector leaves the cell models where they are, so the plain pointers in
            // concrete stay valid and the view recognises its bound cells.
            cells = std::move(previous.find(type)->second);
            concrete = std::move(kept->second);
            for (EquipmentItemViewModel* cell : concrete) cell->Refresh();
            continue;
        }
        for (Equipment* piece : section) {
            auto cell =
                std::make_shared<EquipmentItemViewModel>(*piece, *_inventoryModel, _settings, true, _onItemClick, true);
            concrete.push_back(cell.get());
            cells.push_back(std::move(cell));
        }
    }
}

// Compares by address and position: pieces A, B against B, A is a different section, so a change
// in the power order rebuilds the cells too.
bool ItemListViewModel::IsSameSection(const std::vector<EquipmentItemViewModel*>& cells,
                                      const std::vector<Equipment*>& section) {
    if (cells.size() != section.size()) return false;
    for (size_t i = 0; i < cells.size(); ++i)
        if (&cells[i]->EquipmentItem() != section[i]) return false;
    return true;
}

bool ItemListViewModel::IsActive(ItemCategory category) const {
    const std::vector<ItemCategory>& active = _activeCategories.Value();
    return std::find(active.begin(), active.end(), category) != active.end();
}

// Rebuilds when the item enters or leaves the list: 3 to 2 is left to the cell's own amount, while
// 1 to 0 or 0 to 4 rebuilds. An id not counted yet is taken as 0 before.
void ItemListViewModel::OnItemChanged(ItemId id) {
    IItem* item = _inventoryModel->Get(id);
    if (item == nullptr || !IsActive(item->Category())) return;
    const int amount = item->Amount();
    const auto known = _itemCounts.find(id);
    const int previous = known != _itemCounts.end() ? known->second : 0;
    _itemCounts[id] = amount;
    if ((previous > 0 && amount == 0) || (previous == 0 && amount > 0)) UpdateList(item->Category());
}

// For kinds whose pieces and order are the same, this comes down to a Refresh of the kept cells.
void ItemListViewModel::OnEquippedItemsChanged() {
    if (IsActive(ItemCategory::Equipment)) UpdateList(ItemCategory::Equipment);
}

}  // namespace Tundralis
