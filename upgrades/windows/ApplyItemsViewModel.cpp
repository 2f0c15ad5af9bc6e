/*
 * Copies an upgradable object's name and turns its required items into cell models that carry both
 * ids.
 */
#include "upgrades/windows/ApplyItemsViewModel.h"

#include "upgrades/UpgradableObjectData.h"
#include "upgrades/windows/ItemViewModel.h"

namespace Tundralis {

ApplyItemsViewModel::ApplyItemsViewModel(const UpgradeObjectWindowContext& context, const UpgradableObjectData& object)
    : _title(object.Name()) {
    for (const ItemTypeAmountPair& required : object.RequiredItems())
        _itemsViewModels.push_back(std::make_shared<ItemViewModel>(context, object.Id(), required.Id()));
}

// The destructor calls this again and the list is not cleared, so a cell's Dispose must accept a
// second call.
void ApplyItemsViewModel::Dispose() {
    for (const auto& cell : _itemsViewModels)
        if (cell != nullptr) cell->Dispose();
}

}  // namespace Tundralis
