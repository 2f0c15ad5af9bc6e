#pragma once

#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// A task that completes only through its follow-ups or completion sources.
class UnfinishableTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
