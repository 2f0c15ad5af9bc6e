#pragma once

#include <string>

#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Bring one state-changeable object of the scene to its last state.
class SceneStateChangeableObjectsTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    // The object's GUID as text.
    const std::string& ObjectId() const { return _objectId; }
    bool MakeTargetBlinkConstantly() const { return _makeTargetBlinkConstantly; }

private:
    std::string _objectId;
    bool _makeTargetBlinkConstantly = false;
};

}  // namespace Tundralis::Gameplay::Tasks
