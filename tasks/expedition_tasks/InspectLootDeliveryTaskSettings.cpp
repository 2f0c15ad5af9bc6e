/*
 * Names the task class for these settings and adds the inspected channel to the inherited
 * deliverable id.
 */
#include "tasks/expedition_tasks/InspectLootDeliveryTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/InspectLootDeliveryTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index InspectLootDeliveryTaskSettings::TaskType() const { return typeid(InspectLootDeliveryTask); }

// The base reads the deliverable id, which the task's constructor needs for its scene lookup.
void InspectLootDeliveryTaskSettings::ReadFields(Engine::FieldReader& fields) {
    LootDeliveryTaskSettings::ReadFields(fields);
    ReadAsset(fields, "_lootDeliverableInspected", _lootDeliverableInspected);
}

}  // namespace Tundralis::Gameplay::Tasks
