/*
 * Decides at construction whether a requirement is met and which number its cell shows. The
 * inventory is read there and not kept, so the count is a snapshot.
 */
#include "hud/windows/ItemRequiredForCraftViewModel.h"

#include <utility>

#include "items/inventory/InventoryModel.h"
#include "tasks/IItemSource.h"

namespace Tundralis::UI {

ItemRequiredForCraftViewModel::ItemRequiredForCraftViewModel(CraftItemLook look, InventoryModel& inventory,
                                                             IItemSource* itemSource, ItemCraftRequirement requirement,
                                                             int selectedCount, bool checkSufficiency)
    : _look(std::move(look)), _itemSource(itemSource), _item(requirement.Id) {
    const int owned = inventory.GetAmount(requirement.Id);
    const bool enough = !checkSufficiency || owned >= requirement.Amount;
    _hasEnough.SetValue(enough);
    // With 3 needed per unit and 4 units chosen, owning 5 shows "12", since 5 covers one unit;
    // owning 2 shows "2".
    _count = std::to_string(enough ? selectedCount * requirement.Amount : owned);
}

void ItemRequiredForCraftViewModel::HandleFindButtonClick() {
    if (!_hasEnough.Value() && _itemSource != nullptr) _itemSource->TryShowItemSource(_item);
}

}  // namespace Tundralis::UI
