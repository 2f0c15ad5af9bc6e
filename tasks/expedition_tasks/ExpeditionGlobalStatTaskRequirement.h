#pragma once

#include <string>

#include "tasks/expedition_tasks/IExpeditionTaskItemRequirement.h"
#include "tasks/expedition_tasks/RequirementOwner.h"
#include "tasks/requirements/TaskRequirement.h"
#include "expeditions/IRequirementWithValue.h"
#include "items/inventory/GlobalStat.h"

namespace Tundralis {
class GlobalStatsManager;
}

namespace Tundralis::Gameplay::Tasks {

// A global stat at the value or more ("lvl {0}"); it never has sub-lines.
class ExpeditionGlobalStatTaskRequirement : public TaskRequirement, public IExpeditionTaskItemRequirement {
public:
    ExpeditionGlobalStatTaskRequirement(IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement,
                                        const RequirementOwner& owner = {});

    const Expeditions::IExpeditionRequirement* ExpeditionRequirement() const override { return _expeditionRequirement; }
    bool HasSubRequirements() const override { return true; }
    const std::string& Icon() const override { return _icon; }
    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    const Expeditions::IRequirementWithValue<GlobalStat>* StatRequirement() const;

private:
    const Expeditions::IExpeditionRequirement* _expeditionRequirement;
    std::string _icon;
    const GlobalStatsManager* _globalStatsManager = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
