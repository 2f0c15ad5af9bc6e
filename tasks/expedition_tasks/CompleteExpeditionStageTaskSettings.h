/*
 * Adds to the stage settings only the task type they stand for.
 */
#pragma once

#include "tasks/expedition_tasks/ExpeditionStageTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Complete the segment.
class CompleteExpeditionStageTaskSettings : public ExpeditionStageTaskSettings {
public:
    std::type_index TaskType() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
