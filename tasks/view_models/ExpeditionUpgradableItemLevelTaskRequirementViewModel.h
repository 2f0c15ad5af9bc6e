/*
 * Plugs one requirement type into the shared expedition row; tap handling and the scavenge case
 * stay in the template base.
 */
#pragma once

#include "tasks/expedition_tasks/ExpeditionUpgradableItemLevelTaskRequirement.h"
#include "tasks/view_models/ExpeditionTaskRequirementViewModel.h"

namespace Tundralis::UI::Tasks {

// Its tap frames the crafter of the requirement.
class ExpeditionUpgradableItemLevelTaskRequirementViewModel : public ExpeditionTaskRequirementViewModel<Gameplay::Tasks::ExpeditionUpgradableItemLevelTaskRequirement> {
public:
    using ExpeditionTaskRequirementViewModel::ExpeditionTaskRequirementViewModel;

protected:
    // ShowSource asks for this only while the line is unmet and no scavenge is active.
    std::vector<Gameplay::ICameraFocusable*> ProvideCameraTarget() const override;
};

}  // namespace Tundralis::UI::Tasks
