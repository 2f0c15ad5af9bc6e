#include "tasks/RegisterTasksTypes.h"

#include "platform/assets/ScriptableObject.h"
#include "tasks/core/AdditionalTaskCompletionSource.h"
#include "tasks/core/ExpeditionSegmentCompletedTaskCompletionSource.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/core/TasksSettings.h"
#include "tasks/core/TasksSettingsSequence.h"

namespace Tundralis::Gameplay::Tasks {

void RegisterTasksTypes(Engine::TypeRegistry& types) {
    // Abstract: named so catalogue entries may declare any task asset by its base.
    types.Register<TaskSettings, Engine::ScriptableObject>("Tundralis.Gameplay.Tasks.TaskSettings");
    types.Register<TasksSettings, Engine::ScriptableObject>("Tundralis.Gameplay.Tasks.TasksSettings");
    types.Register<TasksSettingsSequence, Engine::ScriptableObject>("Tundralis.Gameplay.Tasks.TasksSettingsSequence");
    types.Register<ExpeditionSegmentCompletedTaskCompletionSource, AdditionalTaskCompletionSource>(
        "Tundralis.Gameplay.Tasks.ExpeditionSegmentCompletedTaskCompletionSource");
}

}  // namespace Tundralis::Gameplay::Tasks
