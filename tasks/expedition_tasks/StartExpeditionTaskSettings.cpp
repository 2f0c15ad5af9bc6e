/*
 * Ties these settings to StartExpeditionStageTask by runtime type; that task reads its segment and
 * expedition ids from them.
 */
#include "tasks/expedition_tasks/StartExpeditionTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/expedition_tasks/GuidFields.h"
#include "tasks/expedition_tasks/StartExpeditionStageTask.h"
#include "tasks/IExpeditionRequirement.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index StartExpeditionTaskSettings::TaskType() const { return typeid(StartExpeditionStageTask); }

}  // namespace Tundralis::Gameplay::Tasks
