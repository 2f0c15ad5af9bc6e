#include "tasks/requirements/ApplyTaskItemRequirement.h"

#include <algorithm>
#include <cstdint>

#include "items/inventory/InventoryModel.h"
#include "upgrades/IUpgradableObjectData.h"

namespace Tundralis::Gameplay::Tasks {

ApplyTaskItemRequirement::ApplyTaskItemRequirement(IModelsHolder* models, ItemId resourceId, int requiredAmount,
                                                   IUpgradableObjectData* upgradableObjectData)
    : ResourceTaskRequirement(models, resourceId, requiredAmount), _upgradableObject(upgradableObjectData) {}

int ApplyTaskItemRequirement::GetCountRemaining() const {
    const std::int64_t applied =
        _upgradableObject != nullptr ? _upgradableObject->GetAppliedItemsCount(_resourceId) : 0;
    const std::int64_t held = _inventoryModel != nullptr ? _inventoryModel->GetAmount(_resourceId) : 0;
    const std::int64_t remaining =
        static_cast<std::int64_t>(_requiredAmount) + PendingAmount(_resourceId) - applied - held;
    return static_cast<int>(std::max<std::int64_t>(0, remaining));
}

void ApplyTaskItemRequirement::Dispose() {
    ResourceTaskRequirement::Dispose();
    _upgradableObject = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
