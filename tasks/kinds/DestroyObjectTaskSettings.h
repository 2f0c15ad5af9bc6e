#pragma once

#include "tasks/kinds/DestructibleTargetTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Break one destructible object.
class DestroyObjectTaskSettings : public DestructibleTargetTaskSettings {
public:
    std::type_index TaskType() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
