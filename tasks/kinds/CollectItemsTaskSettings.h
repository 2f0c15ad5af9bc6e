#pragma once

#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "spine/registry/TaskObjectId.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Hold (or have received) amounts of items.
class CollectItemsTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    TaskObjectId CameraTarget() const { return _cameraTarget; }
    const std::vector<ItemTypeAmountPair>& Resources() const { return _resources; }
    // Count everything ever received instead of what is held now.
    bool CheckTotalAmountEverCollected() const { return _checkTotalAmountEverCollected; }

private:
    TaskObjectId _cameraTarget = TaskObjectId::None;
    std::vector<ItemTypeAmountPair> _resources;
    bool _checkTotalAmountEverCollected = true;
};

}  // namespace Tundralis::Gameplay::Tasks
