/*
 * Declares a requirement line for one global stat, built on the shared item line. The line borrows
 * the requirement and the stats manager as raw pointers, so both must stay alive until Dispose()
 * drops them.
 */
#pragma once

#include <string>

#include "items/inventory/GlobalStat.h"
#include "tasks/expedition_tasks/ExpeditionItemTaskRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tasks/expedition_tasks/RequirementOwner.h"

namespace Tundralis {
class GlobalStatsManager;
}

namespace Tundralis::Gameplay::Tasks {

// A global stat at the value or more ("lvl {0}"); it never has sub-lines.
class ExpeditionGlobalStatTaskRequirement : public ExpeditionItemTaskRequirement {
public:
    ExpeditionGlobalStatTaskRequirement(IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement,
                                        const RequirementOwner& owner = {});

    bool HasSubRequirements() const override { return true; }
    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    // Null once disposed or when the data requirement is not a global-stat one, so check it before
    // use.
    const Expeditions::IRequirementWithValue<GlobalStat>* StatRequirement() const;

private:
    // Set in the constructor and not looked up again; null when no manager was found there.
    const GlobalStatsManager* _globalStatsManager = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
