/*
 * Supplies the camera target for a progressable's level requirement and leaves the rest to the
 * expedition row template.
 */
#pragma once

#include "tasks/expedition_tasks/ExpeditionProgressableUpdateTaskRequirement.h"
#include "tasks/view_models/ExpeditionTaskRequirementViewModel.h"

namespace Tundralis::UI::Tasks {

// Its tap frames the progressable's station.
class ExpeditionProgressableUpdateTaskRequirementViewModel : public ExpeditionTaskRequirementViewModel<Gameplay::Tasks::ExpeditionProgressableUpdateTaskRequirement> {
public:
    using ExpeditionTaskRequirementViewModel::ExpeditionTaskRequirementViewModel;

protected:
    // Gives a single entry, null when the line has no level requirement.
    std::vector<Gameplay::ICameraFocusable*> ProvideCameraTarget() const override;
};

}  // namespace Tundralis::UI::Tasks
