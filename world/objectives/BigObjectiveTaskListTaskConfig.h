#pragma once

#include <string>
#include <vector>

#include "world/objectives/BigObjectiveTaskConfig.h"

namespace Tundralis::Gameplay {

// A task-list range: the big objective's range and texts, plus the groups of
// tasks its task-list window shows.
class BigObjectiveTaskListTaskConfig : public BigObjectiveTaskConfig {
public:
    // One authored group: a title, an icon and its tasks (by settings GUID or name).
    struct TaskGroup {
        std::string Title;
        std::string Icon;
        std::vector<std::string> Tasks;
    };

    const std::vector<TaskGroup>& RequiredTasks() const { return _requiredTasks; }
    void SetRequiredTasks(std::vector<TaskGroup> groups) { _requiredTasks = std::move(groups); }

    // The base fields and `_requiredTasks` (each `title`, `icon`, `tasks`).
    void ReadFields(const Engine::FieldReader& fields);

private:
    std::vector<TaskGroup> _requiredTasks;
};

}  // namespace Tundralis::Gameplay
