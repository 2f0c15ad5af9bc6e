#include "tasks/requirements/UpgradeObjectTaskRequirement.h"

#include <algorithm>
#include <cstdint>

#include "items/inventory/InventoryModel.h"
#include "upgrades/IUpgradableRequirementsDataProvider.h"

namespace Tundralis::Gameplay::Tasks {

UpgradeObjectTaskRequirement::UpgradeObjectTaskRequirement(
    IModelsHolder* models, ItemId resourceId, int requiredAmount,
    IUpgradableRequirementsDataProvider* upgradableObjectRequirementsProvider)
    : ResourceTaskRequirement(models, resourceId, requiredAmount),
      _upgradableObjectRequirementsProvider(upgradableObjectRequirementsProvider) {}

int UpgradeObjectTaskRequirement::GetCountRemaining() const {
    const std::int64_t applied = _upgradableObjectRequirementsProvider != nullptr
                                     ? _upgradableObjectRequirementsProvider->GetAppliedItemsCount(_resourceId)
                                     : 0;
    const std::int64_t held = _inventoryModel != nullptr ? _inventoryModel->GetAmount(_resourceId) : 0;
    const std::int64_t remaining =
        static_cast<std::int64_t>(_requiredAmount) + PendingAmount(_resourceId) - held - applied;
    return static_cast<int>(std::max<std::int64_t>(0, remaining));
}

void UpgradeObjectTaskRequirement::Dispose() {
    ResourceTaskRequirement::Dispose();
    _upgradableObjectRequirementsProvider = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
