#pragma once

#include <string>

#include "tasks/expedition_tasks/IExpeditionTaskItemRequirement.h"
#include "tasks/expedition_tasks/RequirementOwner.h"
#include "tasks/requirements/TaskRequirement.h"
#include "expeditions/IRequirementWithValue.h"
#include "items/GatheringToolType.h"

namespace Tundralis::Gameplay {
class IHeldToolsSource;
}

namespace Tundralis::Gameplay::Tasks {

// The held gathering tool of the type at the level or more ("lvl {0}"); unmet without such a tool.
class ExpeditionToolLevelTaskRequirement : public TaskRequirement, public IExpeditionTaskItemRequirement {
public:
    ExpeditionToolLevelTaskRequirement(IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement,
                                       const RequirementOwner& owner = {});

    const Expeditions::IExpeditionRequirement* ExpeditionRequirement() const override { return _expeditionRequirement; }
    bool HasSubRequirements() const override { return false; }
    const std::string& Icon() const override { return _icon; }
    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    const Expeditions::IRequirementWithValue<GatheringToolType>* ToolRequirement() const;

private:
    const Expeditions::IExpeditionRequirement* _expeditionRequirement;
    std::string _icon;
    IHeldToolsSource* _gatheringTools = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
