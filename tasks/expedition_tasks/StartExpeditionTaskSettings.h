#pragma once

#include "tasks/expedition_tasks/ExpeditionStageTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Start the segment, its requirements listed.
class StartExpeditionTaskSettings : public ExpeditionStageTaskSettings {
public:
    std::type_index TaskType() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
