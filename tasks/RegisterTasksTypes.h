#pragma once

#include <string>
#include <type_traits>

#include "platform/core/TypeRegistry.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Lists the task library's classes that authored data names: the task list
// assets and the completion sources.
void RegisterTasksTypes(Engine::TypeRegistry& types);

// Registers a task kind under its qualified name with the constructor the
// session calls, creatable as Task.
template <typename TTask, typename... Bases>
void RegisterTaskType(Engine::TypeRegistry& types, std::string name) {
    static_assert(std::is_base_of_v<Task, TTask>, "TTask must be a Task kind");
    types.Register<TTask, Bases..., Task>(std::move(name));
    types.RegisterConstructor<TTask, Task>(std::type_identity<Task::ConstructorArguments>{});
}

// Registers a settings class of a task kind as a settings asset.
template <typename TSettings, typename... Bases>
void RegisterTaskSettingsType(Engine::TypeRegistry& types, std::string name) {
    static_assert(std::is_base_of_v<TaskSettings, TSettings>, "TSettings must be task settings");
    types.Register<TSettings, Bases..., TaskSettings, Engine::ScriptableObject>(std::move(name));
}

}  // namespace Tundralis::Gameplay::Tasks
