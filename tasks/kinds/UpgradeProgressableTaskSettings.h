/*
 * Holds the two authored values of an upgrade task, which progressable and which level, read-only
 * once the fields are read.
 */
#pragma once

#include "tasks/core/TaskSettings.h"

namespace Tundralis {
// The fixed underlying type makes this a complete type, so it can be stored by value without the
// enum's header; it must match the definition.
enum class ProgressableId : int;
}

namespace Tundralis::Gameplay::Tasks {

// Bring a progressable up to a level.
class UpgradeProgressableTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    Tundralis::ProgressableId ProgressableId() const { return _progressableId; }
    int Level() const { return _level; }

private:
    Tundralis::ProgressableId _progressableId{};
    int _level = 0;
};

}  // namespace Tundralis::Gameplay::Tasks
