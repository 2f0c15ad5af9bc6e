#pragma once

#include "tasks/expedition_tasks/ApplyExpeditionResourceTask.h"
#include "tasks/view_models/ExpeditionWithRequirementsTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// Reserve a resource for a segment's cargo: one row, 0/1 until done.
class ApplyExpeditionResourceTaskViewModel final
    : public ExpeditionWithRequirementsTaskViewModel<Gameplay::Tasks::ApplyExpeditionResourceTask,
                                                     Gameplay::Tasks::ApplyExpeditionResourcesTaskSettings> {
public:
    using ExpeditionWithRequirementsTaskViewModel::ExpeditionWithRequirementsTaskViewModel;
};

}  // namespace Tundralis::UI::Tasks
