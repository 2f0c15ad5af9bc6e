/*
 * Adapts the shared expedition row to a requirement on an upgradable object, with construction and
 * tap handling inherited from the template base.
 */
#pragma once

#include "tasks/expedition_tasks/ExpeditionUpgradableObjectTaskRequirement.h"
#include "tasks/view_models/ExpeditionTaskRequirementViewModel.h"

namespace Tundralis::UI::Tasks {

// Its tap frames the upgradable object.
class ExpeditionUpgradableObjectTaskRequirementViewModel : public ExpeditionTaskRequirementViewModel<Gameplay::Tasks::ExpeditionUpgradableObjectTaskRequirement> {
public:
    using ExpeditionTaskRequirementViewModel::ExpeditionTaskRequirementViewModel;

protected:
    // Not called during a scavenge, when ShowSource focuses the exit instead.
    std::vector<Gameplay::ICameraFocusable*> ProvideCameraTarget() const override;
};

}  // namespace Tundralis::UI::Tasks
