/*
 * Declares a requirement line that is met when its base object reaches the last level, using
 * object data found at construction and dropped on Dispose.
 */
#pragma once

#include <string>

#include "tasks/expedition_tasks/ExpeditionItemTaskRequirement.h"
#include "tasks/expedition_tasks/IExpeditionUpgradableObjectRequirement.h"
#include "tasks/expedition_tasks/RequirementOwner.h"

namespace Tundralis {
class IUpgradableObjectData;
}

namespace Tundralis::Gameplay::Tasks {

// An upgradable base object at its last level; no text. The object's data is the provider's.
class ExpeditionUpgradableObjectTaskRequirement : public ExpeditionItemTaskRequirement {
public:
    ExpeditionUpgradableObjectTaskRequirement(IModelsHolder* models,
                                              const Expeditions::IExpeditionRequirement* requirement,
                                              const RequirementOwner& owner = {});

    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    const Expeditions::IExpeditionUpgradableObjectRequirement* ObjectRequirement() const;
    // May be null, so callers must check it before use.
    const IUpgradableObjectData* ObjectData() const { return _upgradableObjectData; }

private:
    // Borrowed, never deleted here; it has to stay valid until Dispose because every completion
    // check reads through it.
    const IUpgradableObjectData* _upgradableObjectData = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
