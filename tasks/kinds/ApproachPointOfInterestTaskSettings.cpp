/*
 * Loads the target id and blink switch of an approach task from its asset and names the task class
 * that uses them.
 */
#include "tasks/kinds/ApproachPointOfInterestTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/kinds/ApproachPointOfInterestTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index ApproachPointOfInterestTaskSettings::TaskType() const { return typeid(ApproachPointOfInterestTask); }

void ApproachPointOfInterestTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    // The stored number is cast as it is, without a range check.
    _objectId = static_cast<TaskObjectId>(fields.Int("_objectId"));
    _makeTargetBlinkConstantly = fields.Bool("_makeTargetBlinkConstantly");
}

}  // namespace Tundralis::Gameplay::Tasks
