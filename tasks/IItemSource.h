#pragma once

#include <vector>

#include "items/ItemId.h"

namespace Tundralis {

class IDestructibleObject;

// Where items come from, as the scavenge task and the task rows ask it.
class IItemSource {
public:
    virtual ~IItemSource() = default;

    // True when an unlocked destructible of the list that the current main
    // tool can break yields the item.
    virtual bool CheckCanBeObtained(ItemId item, const std::vector<IDestructibleObject*>& destructibles) const = 0;
    // Shows where the item comes from, by its category (blueprint, unique
    // resource or resource source); false, showing nothing, for any other.
    virtual bool TryShowItemSource(ItemId item) = 0;
};

}  // namespace Tundralis
