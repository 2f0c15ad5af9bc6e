#pragma once

#include "platform/core/Event.h"
#include "tasks/requirements/ITaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

// A task completed by a list of requirement lines built when it starts.
class ITaskWithRequirements {
public:
    virtual ~ITaskWithRequirements() = default;

    // Null until the task has started.
    virtual const ITaskRequirement::List* TaskRequirements() const = 0;
    virtual Engine::Event<>& RequirementsUpdated() = 0;
    // False for an absent or empty list.
    virtual bool AreAllRequirementsCompleted() const {
        const ITaskRequirement::List* requirements = TaskRequirements();
        if (requirements == nullptr || requirements->empty()) return false;
        for (const auto& requirement : *requirements)
            if (!requirement->IsCompleted().Value()) return false;
        return true;
    }
    virtual void UpdateAllRequirements() = 0;
};

}  // namespace Tundralis::Gameplay::Tasks
