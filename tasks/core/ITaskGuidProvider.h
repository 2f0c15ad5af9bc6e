#pragma once

#include <string>
#include <vector>

namespace Tundralis::Gameplay {

// Where the task sequence keeps the story progress: the current and the
// furthest reached task and the completed ones, as task GUIDs. The gameplay
// session's saved data implements it.
class ITaskGuidProvider {
public:
    virtual ~ITaskGuidProvider() = default;

    virtual const std::string& CurrentTaskGuid() const = 0;
    virtual void SetCurrentTaskGuid(std::string guid) = 0;
    virtual const std::string& LatestReachedTaskGuid() const = 0;
    virtual void SetLatestReachedTaskGuid(std::string guid) = 0;
    // The provider's own list, in completion order; the sequence appends to it.
    virtual std::vector<std::string>& CompletedTasksGuids() = 0;
};

}  // namespace Tundralis::Gameplay
