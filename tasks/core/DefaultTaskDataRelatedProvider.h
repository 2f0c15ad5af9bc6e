#pragma once

#include "tasks/core/GameStateTaskDataRelatedProviderBase.h"

namespace Tundralis::Gameplay::Tasks {

// The provider of the story sequence's tasks: a task is done when its
// follow-ups are, when its own condition holds, or when all its additional
// sources are.
class DefaultTaskDataRelatedProvider : public GameStateTaskDataRelatedProviderBase {
public:
    bool CheckCompletion() override;
    // What the HUD shows as done: follow-ups are not consulted.
    bool CheckCompletionDisplayed() override;
    std::optional<std::vector<ICameraFocusable*>> GetTaskTarget() override;
    bool CanShowTarget() override;
};

}  // namespace Tundralis::Gameplay::Tasks
