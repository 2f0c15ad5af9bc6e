#pragma once

#include <memory>
#include <string>
#include <vector>

#include "spine/scenes/Scene.h"
#include "tasks/core/ITaskGuidProvider.h"
#include "tasks/core/Task.h"
#include "tasks/core/TasksSequence.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Tasks {

class TaskSettings;
class TasksSettings;

// Turns a scene's task assets into runtime tasks and their sequence, as the
// gameplay session does when its saved data has loaded.
class TasksSequenceBuilder {
public:
    // The scene's base list with the independent blocks injected after their
    // anchors (completed injected tasks left out). Empty when the scene has no
    // list. The blocks anchored after the last base task are left out when the
    // saved current task is that task and no block of the scene may follow it.
    static std::vector<const TaskSettings*> BuildTaskList(Scene currentScene, const TasksSettings& tasksSettings,
                                                          ITaskGuidProvider& savedProgress);

    // Each base task followed by the blocks anchored after it (none after the
    // last one when `skipInjectionAfterLastBaseTask`), leaving out tasks whose
    // GUID is in the completed list. Logs the injection.
    static std::vector<const TaskSettings*> InjectTaskForThisSequence(
        Scene currentScene, const TasksSettings& tasksSettings, const std::vector<const TaskSettings*>& baseTasks,
        bool skipInjectionAfterLastBaseTask, const std::vector<std::string>& completedTasksGuids);

    // A new instance of the asset's TaskType through its registered
    // (index, models, settings, provider) constructor. Throws what
    // Brask::ComponentExtensions::CreateInstance throws when the class does not fit.
    static std::unique_ptr<Task> CreateTask(const TaskSettings& settings, int index, IModelsHolder* models,
                                            std::unique_ptr<IGameStateTaskDataRelatedProvider> dataRelatedProvider);

    // One task per entry, at its position, each with a new DefaultTaskDataRelatedProvider.
    static std::vector<std::unique_ptr<Task>> CreateTasks(const std::vector<const TaskSettings*>& taskSettings,
                                                          IModelsHolder* models);

    // BuildTaskList, CreateTasks and the sequence over them with the saved
    // progress as provider; `builtList` receives the built asset list.
    static std::unique_ptr<TasksSequence> BuildSequence(Scene currentScene, const TasksSettings& tasksSettings,
                                                        IModelsHolder* models, ITaskGuidProvider& savedProgress,
                                                        std::vector<const TaskSettings*>& builtList);
};

}  // namespace Tundralis::Gameplay::Tasks
