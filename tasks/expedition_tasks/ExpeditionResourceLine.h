#pragma once

#include <cstdint>

#include "items/ItemId.h"
#include "tasks/expedition_tasks/IExpeditionTaskItemRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tasks/expedition_tasks/RequirementOwner.h"
#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis::Gameplay::Expeditions {
class IExpeditionsCargo;
}

namespace Tundralis::Gameplay::Tasks {

// The common part of the four resource lines of segments and huntress
// events: an item amount made from a resource data requirement (a requirement
// of another kind gives an empty line of amount 0).
class ExpeditionResourceLine : public ResourceTaskRequirement, public IExpeditionTaskItemRequirement {
public:
    ExpeditionResourceLine(IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement,
                           const RequirementOwner& owner);

    const Expeditions::IExpeditionRequirement* ExpeditionRequirement() const override { return _expeditionRequirement; }
    // The player holds at least the required amount.
    bool HasEnoughResourcesToCompleteRequirement() const;
    void Dispose() override;

protected:
    // The cargo reserved for the line's segment; 0 without the cargo model.
    int ReservedCargo() const;
    int OwnedAmount() const;

    RequirementOwner _owner;
    const Expeditions::IExpeditionRequirement* _expeditionRequirement;
    Expeditions::IExpeditionsCargo* _expeditionCargoModel = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
