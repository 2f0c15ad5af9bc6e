/*
 * Loads the object, level and item list of an apply-items task from its asset fields and names the
 * task class that runs them.
 */
#include "tasks/kinds/ApplyItemsTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/kinds/ApplyItemsTask.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis::Gameplay::Tasks {

// typeid needs the complete task class, hence the include of its header above.
std::type_index ApplyItemsTaskSettings::TaskType() const { return typeid(ApplyItemsTask); }

void ApplyItemsTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _objectId = static_cast<UpgradableObjectId>(fields.Int("_objectId"));
    _objectLevel = fields.Int("_objectLevel");
    _resourcesToApply = ItemPairFields::ReadPairs(fields, "_resourcesToApply");
}

}  // namespace Tundralis::Gameplay::Tasks
