#pragma once

#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Listen to the radio message.
class ListenToRadioTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
