#pragma once

#include <vector>

#include "items/ItemId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Tasks {

class TaskSettings;

// The story task whose completion makes an item obtainable.
struct ResourceTaskOpeningPair {
    const TaskSettings* TaskToOpen() const { return _taskToOpen; }
    ItemId GetItemId() const { return _itemId; }

    const TaskSettings* _taskToOpen = nullptr;
    ItemId _itemId{};
};

// The ResourceOpeningTasksSettings entry of the local settings collection.
// Authored as {"_resourceTaskOpeningPairs": [{"_taskToOpen": <task asset>, "_itemId": 10}]}.
class ResourceOpeningTasksSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ResourceOpeningTasksSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // The task of the first pair with the item; null when no pair has it.
    const TaskSettings* GetOpeningTask(ItemId itemId) const;
    const std::vector<ResourceTaskOpeningPair>& TaskToOpenResource() const { return _resourceTaskOpeningPairs; }

private:
    std::vector<ResourceTaskOpeningPair> _resourceTaskOpeningPairs;
};

}  // namespace Tundralis::Gameplay::Tasks
