#pragma once

#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Hand items over to an upgradable base object.
class ApplyItemsTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    UpgradableObjectId ObjectId() const { return _objectId; }
    // Done once the object is above this level.
    int ObjectLevel() const { return _objectLevel; }
    const std::vector<ItemTypeAmountPair>& Resources() const { return _resourcesToApply; }

private:
    UpgradableObjectId _objectId = UpgradableObjectId::None;
    int _objectLevel = 0;
    std::vector<ItemTypeAmountPair> _resourcesToApply;
};

}  // namespace Tundralis::Gameplay::Tasks
