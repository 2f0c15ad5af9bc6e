#pragma once

#include <string>

#include "items/GatheringToolType.h"
#include "tasks/expedition_tasks/ExpeditionItemTaskRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tasks/expedition_tasks/RequirementOwner.h"

namespace Tundralis::Gameplay {
class IHeldToolsSource;
}

namespace Tundralis::Gameplay::Tasks {

// The held gathering tool of the type at the level or more ("lvl {0}"); unmet without such a tool.
class ExpeditionToolLevelTaskRequirement : public ExpeditionItemTaskRequirement {
public:
    ExpeditionToolLevelTaskRequirement(IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement,
                                       const RequirementOwner& owner = {});

    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    const Expeditions::IRequirementWithValue<GatheringToolType>* ToolRequirement() const;

private:
    IHeldToolsSource* _gatheringTools = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
