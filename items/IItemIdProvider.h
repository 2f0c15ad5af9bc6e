#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// Anything that names one item.
class IItemIdProvider {
public:
    virtual ~IItemIdProvider() = default;
    virtual ItemId Id() const = 0;
};

}  // namespace Tundralis
