/*
 * Builds the required-item cells and keeps each one's "enough" flag current. The constructor takes
 * a first reading, then the inventory's ItemChanged event renews it until Dispose. The amount text
 * is fixed at construction.
 */
#include "hud/traders/BigCrafterRequiredItemViewModel.h"

#include <utility>

#include "items/inventory/InventoryModel.h"
#include "tasks/IItemSource.h"

namespace Tundralis::UI {

std::vector<std::shared_ptr<ICraftItemViewModel>> BigCrafterRequiredItemViewModel::CellsOf(
    const std::vector<ItemCraftRequirement>& requirements, const CraftWindowModels& models) {
    std::vector<std::shared_ptr<ICraftItemViewModel>> cells;
    // A cell holds the inventory by reference, so none can be built without one, and the inventory
    // must outlive the cells.
    if (models.inventory == nullptr) return cells;
    cells.reserve(requirements.size());
    for (const ItemCraftRequirement& requirement : requirements)
        cells.push_back(std::make_shared<BigCrafterRequiredItemViewModel>(
            requirement, CraftItemLook::Of(models.items, models.backgrounds, requirement.Id), *models.inventory,
            models.itemSource));
    return cells;
}

BigCrafterRequiredItemViewModel::BigCrafterRequiredItemViewModel(const ItemCraftRequirement& requirement, CraftItemLook look,
                                                                 InventoryModel& inventory, IItemSource* itemSource)
    : _requirement(requirement),
      _look(std::move(look)),
      _inventory(inventory),
      _itemSource(itemSource),
      _count(std::to_string(requirement.Amount)) {
    _hasEnough.SetValue(_inventory.HasEnough(_requirement.Id, _requirement.Amount));
    // The event's number is ignored and the inventory is asked again: with 10 required, a drop
    // from 12 to 9 turns the flag false.
    _itemChanged = Engine::Subscription(_inventory.ItemChanged, _alive.Guard([this](ItemId item, int, const std::string&) {
        if (item == _requirement.Id) _hasEnough.SetValue(_inventory.HasEnough(_requirement.Id, _requirement.Amount));
    }));
}

void BigCrafterRequiredItemViewModel::HandleFindButtonClick() {
    if (!_hasEnough.Value() && _itemSource != nullptr) _itemSource->TryShowItemSource(_requirement.Id);
}

// The destructor calls this again after an owner's Dispose, so both steps must bear repeating.
void BigCrafterRequiredItemViewModel::Dispose() {
    _alive.Kill();
    _itemChanged.Reset();
}

}  // namespace Tundralis::UI
