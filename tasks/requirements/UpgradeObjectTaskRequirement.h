#pragma once

#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis {
class IUpgradableRequirementsDataProvider;
}

namespace Tundralis::Gameplay::Tasks {

// An amount of an item still to bring to an upgradable (or state-changeable)
// object: what was applied to it and what is held count, items still flying
// to the HUD do not yet.
class UpgradeObjectTaskRequirement : public ResourceTaskRequirement {
public:
    UpgradeObjectTaskRequirement(IModelsHolder* models, ItemId resourceId, int requiredAmount,
                                 IUpgradableRequirementsDataProvider* upgradableObjectRequirementsProvider);

    int GetCountRemaining() const override;
    void UpdateRequiredAmount(int amount) { _requiredAmount += amount; }
    void Dispose() override;

private:
    IUpgradableRequirementsDataProvider* _upgradableObjectRequirementsProvider;
};

}  // namespace Tundralis::Gameplay::Tasks
