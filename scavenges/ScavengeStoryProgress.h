#pragma once

#include <functional>

namespace Tundralis::Gameplay::Tasks {
class TaskSettings;
}

namespace Tundralis {

class GameplaySessionModel;

// What the scavenge level rules read of the story: the current task and
// whether a task is completed.
struct ScavengeStoryProgress {
    using TaskSettings = Gameplay::Tasks::TaskSettings;

    const TaskSettings* currentTask = nullptr;
    std::function<bool(const TaskSettings*)> isCompleted;

    bool IsCompleted(const TaskSettings* task) const { return task != nullptr && isCompleted && isCompleted(task); }

    static ScavengeStoryProgress Of(const GameplaySessionModel& session);
};

}  // namespace Tundralis
