#pragma once

#include "tasks/expedition_tasks/ExpeditionResourceLine.h"

namespace Tundralis::Gameplay::Tasks {

// Counts what is held and what is reserved for its segment, less what still
// flies to the HUD. Made when the reserved cargo is exactly the amount, it is met for good.
class ExpeditionGatheredResourceTaskRequirement : public ExpeditionResourceLine {
public:
    ExpeditionGatheredResourceTaskRequirement(IModelsHolder* models,
                                              const Expeditions::IExpeditionRequirement* requirement,
                                              const RequirementOwner& owner);
    int GetCountRemaining() const override;
    bool AlreadyAppliedToCargo() const { return alreadyAppliedToCargo; }

private:
    bool alreadyAppliedToCargo = false;
};

}  // namespace Tundralis::Gameplay::Tasks
