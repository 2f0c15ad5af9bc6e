/*
 * Loads the items, counting mode and camera target of a collect task from its asset and names the
 * task class that uses them.
 */
#include "tasks/kinds/CollectItemsTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/kinds/CollectItemsTask.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index CollectItemsTaskSettings::TaskType() const { return typeid(CollectItemsTask); }

void CollectItemsTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _cameraTarget = static_cast<TaskObjectId>(fields.Int("_cameraTarget"));
    _resources = ItemPairFields::ReadPairs(fields, "_resources");
    // The true given here matches the member's initial value; keep the two in step.
    _checkTotalAmountEverCollected = fields.Bool("_checkTotalAmountEverCollected", true);
}

}  // namespace Tundralis::Gameplay::Tasks
