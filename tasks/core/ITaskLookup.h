#pragma once

#include <string>

namespace Tundralis::Gameplay::Tasks {

class Task;

// The runtime tasks of the session being played, by GUID. The gameplay
// session implements it; tasks use it to find their follow-up tasks.
class ITaskLookup {
public:
    virtual ~ITaskLookup() = default;

    // The task of the current sequence with that GUID, or null.
    virtual Task* GetTask(const std::string& guid) const = 0;
};

}  // namespace Tundralis::Gameplay::Tasks
