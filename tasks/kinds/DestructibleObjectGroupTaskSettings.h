#pragma once

#include "tasks/kinds/DestructibleTargetTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Clear a group of destructible objects.
class DestructibleObjectGroupTaskSettings : public DestructibleTargetTaskSettings {
public:
    std::type_index TaskType() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
