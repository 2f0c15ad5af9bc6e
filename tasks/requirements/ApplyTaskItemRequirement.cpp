/*
 * Works out how much of an item is still missing for an upgradable object, passing what the object
 * already took to the shared calculation.
 */
#include "tasks/requirements/ApplyTaskItemRequirement.h"

#include "sdk/notifications/IUpgradableObjectData.h"

namespace Tundralis::Gameplay::Tasks {

ApplyTaskItemRequirement::ApplyTaskItemRequirement(IModelsHolder* models, ItemId resourceId, int requiredAmount,
                                                   IUpgradableObjectData* upgradableObjectData)
    : ResourceTaskRequirement(models, resourceId, requiredAmount), _upgradableObject(upgradableObjectData) {}

int ApplyTaskItemRequirement::GetCountRemaining() const {
    return RemainingAfterDelivered(_upgradableObject != nullptr ? _upgradableObject->GetAppliedItemsCount(_resourceId)
                                                                : 0);
}

// The object is not owned, only forgotten. A count asked for later sees nothing applied, held or
// flying and so returns the full required amount.
void ApplyTaskItemRequirement::Dispose() {
    ResourceTaskRequirement::Dispose();
    _upgradableObject = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
