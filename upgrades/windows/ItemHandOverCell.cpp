#include "upgrades/windows/ItemHandOverCell.h"

#include <algorithm>
#include <utility>

#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "tasks/IItemSource.h"

namespace Tundralis {

ItemHandOverCell::ItemHandOverCell(const ObjectWindowCollaborators& collaborators, ItemId itemId,
                                   std::string resourceMovementSource)
    : _c(collaborators), _itemId(itemId), _resourceMovementSource(std::move(resourceMovementSource)) {}

void ItemHandOverCell::Setup() {
    const Amounts amounts = Read();
    if (const ItemSettings* item = _c.items != nullptr ? _c.items->Get(_itemId, true) : nullptr) {
        _itemName = amounts.required < 2 ? item->NameSingular() : item->NamePlural();
        _itemIcon = item->Icon();
    }
    Refresh();
}

ItemHandOverCell::Amounts ItemHandOverCell::Read() const {
    Amounts amounts;
    if (_c.inventory != nullptr) amounts.owned = _c.inventory->GetAmount(_itemId);
    ReadObject(amounts.applied, amounts.required);
    return amounts;
}

void ItemHandOverCell::Refresh() {
    const Amounts amounts = Read();
    _count.SetValue(std::to_string(amounts.applied) + "/" + std::to_string(amounts.required));
    _currentActionState.SetValue(amounts.applied >= amounts.required ? ItemActionState::Done
                                 : amounts.owned < 1                 ? ItemActionState::CannotDo
                                                                     : ItemActionState::CanDo);
}

void ItemHandOverCell::HandleActionButtonClick(UI::IResourcesFlightDestination& destination, const std::string& source) {
    if (_c.inventory == nullptr) return;
    const Amounts amounts = Read();
    const int missing = amounts.required - amounts.applied;
    // More put in than asked is left as it is: taking a negative amount would hand items back through a removal.
    if (missing <= 0) return;
    if (amounts.owned <= 0) {
        if (_c.showGetMoreItems) _c.showGetMoreItems({ItemTypeAmountPair(_itemId, missing)}, GetMorePlacement);
        return;
    }
    const int amount = std::min(missing, amounts.owned);
    // Recorded first: the refresh it causes shows the new amount.
    if (!PutIn(amount)) return;
    // The removal rebuilds the window's cells while the player is there, which can free this one (and the
    // source text it was handed): nothing of it is read after the removal.
    InventoryModel* inventory = _c.inventory;
    UI::FlyingResourcesFacadeModel* flights = _c.flights;
    const ItemId item = _itemId;
    const std::string movementSource = source;
    inventory->Remove(item, amount, movementSource);
    if (flights != nullptr) flights->StartFlightFromItemsPanel(item, amount, destination, MaxFlyingIcons);
}

void ItemHandOverCell::HandleFindButtonClick() {
    if (_c.itemSource != nullptr) _c.itemSource->TryShowItemSource(_itemId);
}

}  // namespace Tundralis
