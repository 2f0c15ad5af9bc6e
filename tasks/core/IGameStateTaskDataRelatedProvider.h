#pragma once

#include <optional>
#include <vector>

#include "crafting/ICameraFocusable.h"

namespace Tundralis::Gameplay::Tasks {

class Task;

// Decides for one task whether it is done and where its target is; each
// runtime task owns one.
class IGameStateTaskDataRelatedProvider {
public:
    virtual ~IGameStateTaskDataRelatedProvider() = default;

    // No value when the task points at nothing; entries may be null.
    virtual std::optional<std::vector<ICameraFocusable*>> GetTaskTarget() = 0;
    virtual bool CheckCompletion() = 0;
    virtual bool CheckCompletionDisplayed() = 0;
    virtual void SetTask(Task* task) = 0;
    virtual bool CanShowTarget() = 0;
};

}  // namespace Tundralis::Gameplay::Tasks
