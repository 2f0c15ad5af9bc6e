/*
 * Adds only a choice of camera target to the expedition row template.
 */
#pragma once

#include "tasks/expedition_tasks/ExpeditionGlobalStatTaskRequirement.h"
#include "tasks/view_models/ExpeditionTaskRequirementViewModel.h"

namespace Tundralis::UI::Tasks {

// Its tap frames the crafter of the requirement.
class ExpeditionGlobalStatTaskRequirementViewModel : public ExpeditionTaskRequirementViewModel<Gameplay::Tasks::ExpeditionGlobalStatTaskRequirement> {
public:
    using ExpeditionTaskRequirementViewModel::ExpeditionTaskRequirementViewModel;

protected:
    // Gives a single entry, which is null when the requirement is not bound to a crafter or the
    // crafter cannot be focused.
    std::vector<Gameplay::ICameraFocusable*> ProvideCameraTarget() const override;
};

}  // namespace Tundralis::UI::Tasks
