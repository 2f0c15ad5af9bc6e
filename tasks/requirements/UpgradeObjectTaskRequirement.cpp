/*
 * Works out what an object still needs of one item by handing the amount already applied to it to
 * the base class's remaining-count calculation.
 */
#include "tasks/requirements/UpgradeObjectTaskRequirement.h"

#include "tasks/IUpgradableRequirementsDataProvider.h"

namespace Tundralis::Gameplay::Tasks {

UpgradeObjectTaskRequirement::UpgradeObjectTaskRequirement(
    IModelsHolder* models, ItemId resourceId, int requiredAmount,
    IUpgradableRequirementsDataProvider* upgradableObjectRequirementsProvider)
    : ResourceTaskRequirement(models, resourceId, requiredAmount),
      _upgradableObjectRequirementsProvider(upgradableObjectRequirementsProvider) {}

int UpgradeObjectTaskRequirement::GetCountRemaining() const {
    // Without a provider, nothing counts as applied.
    return RemainingAfterDelivered(_upgradableObjectRequirementsProvider != nullptr
                                       ? _upgradableObjectRequirementsProvider->GetAppliedItemsCount(_resourceId)
                                       : 0);
}

void UpgradeObjectTaskRequirement::Dispose() {
    ResourceTaskRequirement::Dispose();
    // The provider is borrowed, so it is only forgotten here; a later GetCountRemaining takes the
    // zero branch.
    _upgradableObjectRequirementsProvider = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
