#pragma once

#include <string>

#include "tasks/expedition_tasks/IExpeditionTaskItemRequirement.h"
#include "tasks/expedition_tasks/RequirementOwner.h"
#include "tasks/requirements/TaskRequirement.h"
#include "expeditions/IRequirementWithValue.h"
#include "items/inventory/CombatStat.h"

namespace Tundralis {
class ICombatStatsSource;
}

namespace Tundralis::Gameplay::Tasks {

// The player's combat stat at the value or more; the text is the bare value.
class ExpeditionCombatStatTaskRequirement : public TaskRequirement, public IExpeditionTaskItemRequirement {
public:
    ExpeditionCombatStatTaskRequirement(IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement,
                                        const RequirementOwner& owner = {});

    const Expeditions::IExpeditionRequirement* ExpeditionRequirement() const override { return _expeditionRequirement; }
    bool HasSubRequirements() const override { return false; }
    const std::string& Icon() const override { return _icon; }
    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    // Null once disposed or for a requirement of another kind.
    const Expeditions::IRequirementWithValue<CombatStat>* StatRequirement() const;

private:
    const Expeditions::IExpeditionRequirement* _expeditionRequirement;
    std::string _icon;
    const ICombatStatsSource* _equipmentManager = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
