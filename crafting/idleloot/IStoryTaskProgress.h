#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tundralis {

namespace Gameplay::Tasks {
class Task;
}

// The story progress idle loot follows: the latest reached task and each
// change of the current one (the gameplay session implements it).
class IStoryTaskProgress {
public:
    virtual ~IStoryTaskProgress() = default;

    // The latest reached task's GUID; empty when none.
    virtual const std::string& LatestReachedTaskGuid() const {
        static const std::string none;
        return none;
    }
    // (previous, current) at every change of the current task.
    virtual Engine::Event<Gameplay::Tasks::Task*, Gameplay::Tasks::Task*>& CurrentTaskChangedEvent() = 0;
};

}  // namespace Tundralis
