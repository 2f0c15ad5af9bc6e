#include "tasks/requirements/CollectTaskItemRequirement.h"

#include <algorithm>
#include <cstdint>

#include "items/IItem.h"
#include "items/catalogue/ItemSettings.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::Gameplay::Tasks {

CollectTaskItemRequirement::CollectTaskItemRequirement(IModelsHolder* models, ItemId resourceId, int amount,
                                                       bool checkTotalAmountEverCollected)
    : ResourceTaskRequirement(models, resourceId, amount),
      _checkTotalAmountEverCollected(checkTotalAmountEverCollected) {}

int CollectTaskItemRequirement::GetCountRemaining() const {
    // An item the catalogue does not know (its lookup logged that) is never
    // collected, so the task cannot complete by itself.
    const IItem* item = nullptr;
    if (_inventoryModel != nullptr && _itemSettings != nullptr) {
        // Equipment is held as instances: the first owned one counts.
        if (_itemSettings->Category() == ItemCategory::Equipment)
            item = _inventoryModel->Data().DoesItemBelongToEquipment(_resourceId) ? _inventoryModel->Get(_resourceId)
                                                                                  : nullptr;
        else
            item = _inventoryModel->Data().FindCounted(_resourceId);
    }
    std::int64_t held = 0;
    if (item != nullptr) held = _checkTotalAmountEverCollected ? item->TotalReceivedAmount() : item->Amount();
    const std::int64_t remaining = static_cast<std::int64_t>(_requiredAmount) + PendingAmount(_resourceId) - held;
    return static_cast<int>(std::max<std::int64_t>(0, remaining));
}

}  // namespace Tundralis::Gameplay::Tasks
