#pragma once

#include "tasks/expedition_tasks/ExpeditionToolLevelTaskRequirement.h"
#include "tasks/view_models/ExpeditionTaskRequirementViewModel.h"

namespace Tundralis::UI::Tasks {

// Its tap frames the workbench of the tool type; a type without a workbench frames nothing.
class ExpeditionToolLevelTaskRequirementViewModel : public ExpeditionTaskRequirementViewModel<Gameplay::Tasks::ExpeditionToolLevelTaskRequirement> {
public:
    using ExpeditionTaskRequirementViewModel::ExpeditionTaskRequirementViewModel;

protected:
    std::vector<Gameplay::ICameraFocusable*> ProvideCameraTarget() const override;
};

}  // namespace Tundralis::UI::Tasks
