/*
 * Builds the runtime sequence of a scene in three steps: a flat list of assets, a task for each of
 * them, and the sequence that owns those tasks. Saved progress shapes the first step through its
 * current and completed GUIDs, and is then handed to the sequence, which keeps writing to it.
 * Indexes come from the finished list, so the same task can get another index in a later build;
 * saved progress therefore refers to tasks by GUID.
 */
#include "tasks/core/TasksSequenceBuilder.h"

#include <algorithm>

#include "framework/ComponentExtensions.h"
#include "platform/core/Log.h"
#include "spine/models/IModelsHolder.h"
#include "tasks/core/DefaultTaskDataRelatedProvider.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/core/TasksSettings.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

bool Contains(const std::vector<std::string>& guids, const std::string& guid) {
    return std::find(guids.begin(), guids.end(), guid) != guids.end();
}

}  // namespace

std::vector<const TaskSettings*> TasksSequenceBuilder::BuildTaskList(Scene currentScene,
                                                                     const TasksSettings& tasksSettings,
                                                                     ITaskGuidProvider& savedProgress) {
    // Null covers both a scene without an episode and an episode without a list; either gives an
    // empty result, like an empty list.
    const std::vector<const TaskSettings*>* list = tasksSettings.Get(currentScene);
    if (list == nullptr || list->empty()) return {};
    const std::vector<const TaskSettings*> baseTasks = *list;
    const TaskSettings* last = baseTasks.back();
    // An unsaved current task stands on no task, even one with an empty GUID.
    const bool skipInjectionAfterLastBaseTask = last != nullptr && !savedProgress.CurrentTaskGuid().empty() &&
                                                savedProgress.CurrentTaskGuid() == last->Guid() &&
                                                !tasksSettings.CanInjectOnLastTask(currentScene);
    return InjectTaskForThisSequence(currentScene, tasksSettings, baseTasks, skipInjectionAfterLastBaseTask,
                                     savedProgress.CompletedTasksGuids());
}

std::vector<const TaskSettings*> TasksSequenceBuilder::InjectTaskForThisSequence(
    Scene currentScene, const TasksSettings& tasksSettings, const std::vector<const TaskSettings*>& baseTasks,
    bool skipInjectionAfterLastBaseTask, const std::vector<std::string>& completedTasksGuids) {
    const std::string sceneName = SceneText(currentScene);
    Engine::Log::Info("[GameplaySessionModel] Injecting tasks for scene " + sceneName);
    std::vector<const TaskSettings*> tasks;
    size_t injected = 0;
    for (size_t i = 0; i < baseTasks.size(); ++i) {
        const TaskSettings* baseTask = baseTasks[i];
        // Lists hold no empty entries; one that does would become a task without settings.
        if (baseTask == nullptr) continue;
        // A base task is added even when it is completed; the completed list filters injected
        // tasks only.
        tasks.push_back(baseTask);
        // Only the last task's blocks are unwanted; earlier anchors keep theirs.
        if (skipInjectionAfterLastBaseTask && i + 1 == baseTasks.size()) continue;
        // With base tasks A and B, and a block X, Y anchored after A, the result is A, X, Y, B.
        // Once X is completed, the next build gives A, Y, B, and B moves from index 3 to 2.
        for (const TaskSettings* task : tasksSettings.GetTasksToInjectAfter(currentScene, baseTask)) {
            if (task == nullptr || Contains(completedTasksGuids, task->Guid())) continue;
            tasks.push_back(task);
            ++injected;
        }
    }
    if (injected == 0) Engine::Log::Info("[GameplaySessionModel] no task injected for " + sceneName);
    return tasks;
}

std::unique_ptr<Task> TasksSequenceBuilder::CreateTask(
    const TaskSettings& settings, int index, IModelsHolder* models,
    std::unique_ptr<IGameStateTaskDataRelatedProvider> dataRelatedProvider) {
    // The asset chooses the class at run time through its virtual TaskType. The arguments must
    // keep the order and types of the registered constructor, so a change here has to be made in
    // every task kind.
    return Brask::ComponentExtensions::CreateInstance<Task>(settings.TaskType(), index, models, &settings,
                                                            std::move(dataRelatedProvider));
}

std::vector<std::unique_ptr<Task>> TasksSequenceBuilder::CreateTasks(
    const std::vector<const TaskSettings*>& taskSettings, IModelsHolder* models) {
    std::vector<std::unique_ptr<Task>> tasks;
    tasks.reserve(taskSettings.size());
    for (const TaskSettings* settings : taskSettings) {
        if (settings == nullptr) continue;
        std::unique_ptr<IGameStateTaskDataRelatedProvider> provider = std::make_unique<DefaultTaskDataRelatedProvider>();
        // The index is the number of tasks made so far, not the loop position, so a null entry
        // leaves no gap: for A, null, B the indexes are 0 and 1. This keeps Index equal to the
        // position in the sequence.
        tasks.push_back(CreateTask(*settings, static_cast<int>(tasks.size()), models, std::move(provider)));
    }
    return tasks;
}

std::unique_ptr<TasksSequence> TasksSequenceBuilder::BuildSequence(Scene currentScene,
                                                                   const TasksSettings& tasksSettings,
                                                                   IModelsHolder* models,
                                                                   ITaskGuidProvider& savedProgress,
                                                                   std::vector<const TaskSettings*>& builtList) {
    builtList = BuildTaskList(currentScene, tasksSettings, savedProgress);
    // The sequence keeps the address of `savedProgress`, so the provider must outlive it.
    return std::make_unique<TasksSequence>(CreateTasks(builtList, models), &savedProgress);
}

}  // namespace Tundralis::Gameplay::Tasks
