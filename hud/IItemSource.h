#pragma once

#include <vector>

#include "items/ItemId.h"

namespace Tundralis {

class IDestructibleObject;

// Where items come from, as the scavenge task asks it.
class IItemSource {
public:
    virtual ~IItemSource() = default;

    // True when an unlocked destructible of the list that the current main
    // tool can break yields the item.
    virtual bool CheckCanBeObtained(ItemId item, const std::vector<IDestructibleObject*>& destructibles) const = 0;
};

}  // namespace Tundralis
