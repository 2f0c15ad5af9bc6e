#pragma once

#include <optional>

#include "items/ItemId.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis::Gameplay::Tasks {

// A task whose requirement lines are all item amounts.
class IResourcesTask {
public:
    using RequiredResources = Engine::OrderedMap<ItemId, int>;

    virtual ~IResourcesTask() = default;

    // Item to required amount of every incomplete line, in list order; no
    // value before the task has started.
    virtual std::optional<RequiredResources> GetRequiredResources() const = 0;
};

}  // namespace Tundralis::Gameplay::Tasks
