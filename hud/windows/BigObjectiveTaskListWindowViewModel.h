#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "hud/windows/BigObjectiveTaskGroup.h"

namespace Tundralis {
class IGameplaySessionTasks;
}  // namespace Tundralis
namespace Tundralis::Gameplay {
class BigObjectiveTaskConfig;
namespace Tasks {
class ITaskLookup;
class TaskSettings;
}  // namespace Tasks
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {

// What a big objective's task list shows: the header of its active range and
// its required groups, with the session that answers which tasks are done.
class BigObjectiveTaskListWindowViewModel {
public:
    BigObjectiveTaskListWindowViewModel(const Gameplay::BigObjectiveTaskConfig& config,
                                        std::vector<BigObjectiveTaskGroup> requiredTasks, IGameplaySessionTasks* session,
                                        const Gameplay::Tasks::ITaskLookup* tasks);

    std::string TaskDescription;
    std::string TaskIcon;
    std::string TaskTitle;
    glm::vec3 Offset{0.0f};
    float TaskIconScale = 1.0f;
    std::vector<BigObjectiveTaskGroup> RequiredTasks;
    IGameplaySessionTasks* SessionModel = nullptr;
    std::vector<const Gameplay::Tasks::TaskSettings*> CurrentTasks;

    // Completed in the running sequence; false without the session.
    bool IsCompleted(const Gameplay::Tasks::TaskSettings& task) const;
    // How many of the group's tasks are completed.
    int CompletedCount(const BigObjectiveTaskGroup& group) const;
    // The camera turns to the first unfinished task of the group, when that
    // task runs in the sequence; otherwise nothing happens.
    void ShowFirstUnfinished(const BigObjectiveTaskGroup& group) const;

private:
    const Gameplay::Tasks::ITaskLookup* _tasks;
};

}  // namespace Tundralis::UI
