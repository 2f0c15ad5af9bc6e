/*
 * Reads a task-list range in two steps: the base class takes the range and texts, then each
 * element of a nested array in the same entry fills one task group.
 */
#include "world/objectives/BigObjectiveTaskListTaskConfig.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void BigObjectiveTaskListTaskConfig::ReadFields(const Engine::FieldReader& fields) {
    BigObjectiveTaskConfig::ReadFields(fields);
    const size_t count = fields.ArraySize("_requiredTasks");
    // Drops earlier groups, so reading twice does not append.
    _requiredTasks.assign(count, TaskGroup());
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader group = fields.Element("_requiredTasks", i);
        _requiredTasks[i].Title = group.String("title");
        _requiredTasks[i].Icon = group.String("icon");
        _requiredTasks[i].Tasks = group.Strings("tasks");
    }
}

}  // namespace Tundralis::Gameplay
