#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// A feature's authored set of resource ids that random resource rewards may give.
class IResourcesPool {
public:
    virtual ~IResourcesPool() = default;

    virtual bool HasItemId(ItemId id) const = 0;
};

}  // namespace Tundralis
