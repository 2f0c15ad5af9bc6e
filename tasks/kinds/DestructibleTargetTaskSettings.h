#pragma once

#include "platform/core/FieldReader.h"
#include "spine/registry/TaskObjectId.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// What the tasks on a destructible target (one object, or a group) author:
// the target's task object id and how it is shown.
class DestructibleTargetTaskSettings : public TaskSettings {
public:
    void ReadFields(Engine::FieldReader& fields) override {
        TaskSettings::ReadFields(fields);
        _objectId = static_cast<TaskObjectId>(fields.Int("_objectId"));
        _makeTargetBlinkConstantly = fields.Bool("_makeTargetBlinkConstantly");
        _showDestroyTaskWindow = fields.Bool("_showDestroyTaskWindow");
    }

    TaskObjectId ObjectId() const { return _objectId; }
    bool MakeTargetBlinkConstantly() const { return _makeTargetBlinkConstantly; }
    // Read by the world windows, which open a destroy-task window over the
    // target (for the group nothing reads it).
    bool ShowDestroyTaskWindow() const { return _showDestroyTaskWindow; }

private:
    TaskObjectId _objectId = TaskObjectId::None;
    bool _makeTargetBlinkConstantly = false;
    bool _showDestroyTaskWindow = false;
};

}  // namespace Tundralis::Gameplay::Tasks
