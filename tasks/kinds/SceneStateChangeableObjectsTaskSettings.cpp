/*
 * Links the settings to SceneStateChangeableObjectsTask and loads the object's id and the blink
 * flag, checking the id's form while reading.
 */
#include "tasks/kinds/SceneStateChangeableObjectsTaskSettings.h"

#include "framework/Guid.h"
#include "platform/core/FieldReader.h"
#include "tasks/kinds/SceneStateChangeableObjectsTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index SceneStateChangeableObjectsTaskSettings::TaskType() const {
    return typeid(SceneStateChangeableObjectsTask);
}

void SceneStateChangeableObjectsTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _objectId = fields.String("_objectId");
    Brask::Guid parsed;
    // An empty id passes, and the task later treats it as no object. Text such as "abc" is
    // reported against the field. The parsed value is dropped; the text is what is kept.
    if (!_objectId.empty() && !Brask::Guid::TryParse(_objectId, parsed))
        fields.Fail("_objectId", "'" + _objectId + "' is no GUID");
    _makeTargetBlinkConstantly = fields.Bool("_makeTargetBlinkConstantly");
}

}  // namespace Tundralis::Gameplay::Tasks
