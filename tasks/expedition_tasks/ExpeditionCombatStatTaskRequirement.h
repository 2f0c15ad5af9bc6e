#pragma once

#include <string>

#include "items/inventory/CombatStat.h"
#include "tasks/expedition_tasks/ExpeditionItemTaskRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tasks/expedition_tasks/RequirementOwner.h"

namespace Tundralis {
class ICombatStatsSource;
}

namespace Tundralis::Gameplay::Tasks {

// The player's combat stat at the value or more; the text is the bare value.
class ExpeditionCombatStatTaskRequirement : public ExpeditionItemTaskRequirement {
public:
    ExpeditionCombatStatTaskRequirement(IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement,
                                        const RequirementOwner& owner = {});

    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    // Null once disposed or for a requirement of another kind.
    const Expeditions::IRequirementWithValue<CombatStat>* StatRequirement() const;

private:
    const ICombatStatsSource* _equipmentManager = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
