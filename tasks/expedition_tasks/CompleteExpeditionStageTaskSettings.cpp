/*
 * Names CompleteExpeditionStageTask as the task type for these settings, whose fields are all read
 * by the base class.
 */
#include "tasks/expedition_tasks/CompleteExpeditionStageTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/CompleteExpeditionStageTask.h"
#include "tasks/expedition_tasks/GuidFields.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index CompleteExpeditionStageTaskSettings::TaskType() const { return typeid(CompleteExpeditionStageTask); }

}  // namespace Tundralis::Gameplay::Tasks
