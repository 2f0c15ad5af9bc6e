/*
 * Names ClaimLootDeliveryTask as the task type for these settings; the fields come from the base
 * settings.
 */
#include "tasks/expedition_tasks/ClaimLootDeliveryTaskSettings.h"

#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/ClaimLootDeliveryTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index ClaimLootDeliveryTaskSettings::TaskType() const { return typeid(ClaimLootDeliveryTask); }

}  // namespace Tundralis::Gameplay::Tasks
