#pragma once

#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis {
class IUpgradableObjectData;
}

namespace Tundralis::Gameplay::Tasks {

// Hand an amount of an item over to an upgradable object: items already
// applied and items held both count.
class ApplyTaskItemRequirement : public ResourceTaskRequirement {
public:
    ApplyTaskItemRequirement(IModelsHolder* models, ItemId resourceId, int requiredAmount,
                             IUpgradableObjectData* upgradableObjectData);

    int GetCountRemaining() const override;
    void Dispose() override;

private:
    IUpgradableObjectData* _upgradableObject;
};

}  // namespace Tundralis::Gameplay::Tasks
