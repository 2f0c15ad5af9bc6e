#pragma once

#include <string>
#include <vector>

namespace Tundralis::Gameplay::Tasks {
class TaskSettings;
}

namespace Tundralis::UI {

// One required group of tasks of a big objective's task list: a title, an
// icon and its tasks.
struct BigObjectiveTaskGroup {
    std::string Title;
    std::string Icon;
    std::vector<const Gameplay::Tasks::TaskSettings*> Tasks;
};

}  // namespace Tundralis::UI
