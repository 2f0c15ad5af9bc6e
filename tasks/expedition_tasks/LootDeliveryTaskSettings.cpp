/*
 * Reads the deliverable id on top of the common task fields; the task's constructor later uses it
 * to find the scene object.
 */
#include "tasks/expedition_tasks/LootDeliveryTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/GuidFields.h"

namespace Tundralis::Gameplay::Tasks {

void LootDeliveryTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _lootDeliverableId = ReadGuidField(fields, "_lootDeliverableId");
}

}  // namespace Tundralis::Gameplay::Tasks
