/*
 * Loads the list that links items to the tasks opening them and looks a task up by item. The pairs
 * keep their authored order, which decides the lookup.
 */
#include "tasks/requirements/ResourceOpeningTasksSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis::Gameplay::Tasks {

void ResourceOpeningTasksSettings::ReadFields(Engine::FieldReader& fields) {
    // Reading again replaces the earlier pairs instead of appending to them.
    _resourceTaskOpeningPairs.clear();
    const size_t count = fields.ArraySize("_resourceTaskOpeningPairs");
    _resourceTaskOpeningPairs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_resourceTaskOpeningPairs", i);
        ResourceTaskOpeningPair pair;
        ReadAsset(entry, "_taskToOpen", pair._taskToOpen);
        pair._itemId = ItemPairFields::ReadItemId(entry, "_itemId");
        _resourceTaskOpeningPairs.push_back(pair);
    }
}

const TaskSettings* ResourceOpeningTasksSettings::GetOpeningTask(ItemId itemId) const {
    // With two pairs for one item the first wins, even if its task is null, so null does not prove
    // that the item is unlisted.
    for (const ResourceTaskOpeningPair& pair : _resourceTaskOpeningPairs)
        if (pair.GetItemId() == itemId) return pair.TaskToOpen();
    return nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
