#pragma once

#include <memory>
#include <string>

#include "framework/InvalidCastError.h"
#include "framework/TypeExtensions.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// The base of every task kind: a task over its own settings class. Kinds take
// the common constructor arguments and pass them on.
template <typename SettingsType>
class TypedTask : public Task {
    static_assert(std::is_base_of_v<TaskSettings, SettingsType>, "SettingsType must be a TaskSettings class");

public:
    // Throws Brask::InvalidCastError when the settings are missing or of another class.
    TypedTask(int index, IModelsHolder* models, const TaskSettings* settings,
              std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
        : Task(index, models, std::move(provider)), _taskSettings(Require(settings)) {}

    const TaskSettings& Settings() const override { return *_taskSettings; }

protected:
    const SettingsType* _taskSettings;

private:
    static const SettingsType* Require(const TaskSettings* settings) {
        const auto* typed = dynamic_cast<const SettingsType*>(settings);
        if (typed != nullptr) return typed;
        const std::string given = settings != nullptr ? "'" + settings->GetName() + "'" : "none";
        throw Brask::InvalidCastError("Task settings " + given + " are no " +
                                      Brask::TypeExtensions::GetName(typeid(SettingsType)));
    }
};

}  // namespace Tundralis::Gameplay::Tasks
