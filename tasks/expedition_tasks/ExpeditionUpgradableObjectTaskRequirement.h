#pragma once

#include <string>

#include "tasks/expedition_tasks/IExpeditionTaskItemRequirement.h"
#include "tasks/expedition_tasks/RequirementOwner.h"
#include "tasks/requirements/TaskRequirement.h"
#include "expeditions/IExpeditionUpgradableObjectRequirement.h"

namespace Tundralis {
class IUpgradableObjectData;
}

namespace Tundralis::Gameplay::Tasks {

// An upgradable base object at its last level; no text. The object's data is the provider's.
class ExpeditionUpgradableObjectTaskRequirement : public TaskRequirement, public IExpeditionTaskItemRequirement {
public:
    ExpeditionUpgradableObjectTaskRequirement(IModelsHolder* models,
                                              const Expeditions::IExpeditionRequirement* requirement,
                                              const RequirementOwner& owner = {});

    const Expeditions::IExpeditionRequirement* ExpeditionRequirement() const override { return _expeditionRequirement; }
    bool HasSubRequirements() const override { return false; }
    const std::string& Icon() const override { return _icon; }
    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    const Expeditions::IExpeditionUpgradableObjectRequirement* ObjectRequirement() const;
    const IUpgradableObjectData* ObjectData() const { return _upgradableObjectData; }

private:
    const Expeditions::IExpeditionRequirement* _expeditionRequirement;
    std::string _icon;
    const IUpgradableObjectData* _upgradableObjectData = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
