#pragma once

#include "sdk/notifications/UpgradableObjectId.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Bring an upgradable base object up to a level.
class UpgradeObjectTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    UpgradableObjectId ObjectId() const { return _objectId; }
    int Level() const { return _level; }
    // Keep the object blinking until the task completes.
    bool MakeTargetBlinkConstantly() const { return _makeTargetBlinkConstantly; }

private:
    UpgradableObjectId _objectId = UpgradableObjectId::None;
    int _level = 0;
    bool _makeTargetBlinkConstantly = false;
};

}  // namespace Tundralis::Gameplay::Tasks
