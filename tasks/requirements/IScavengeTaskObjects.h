#pragma once

#include <vector>

namespace Tundralis {

class IDestructibleObject;

// The running scavenge's destructibles that matter for its task.
class IScavengeTaskObjects {
public:
    virtual ~IScavengeTaskObjects() = default;

    virtual const std::vector<IDestructibleObject*>& TaskRelevantDestructibleObjects() const = 0;
};

}  // namespace Tundralis
