#pragma once

#include "items/ItemId.h"
#include "platform/core/OrderedMap.h"
#include "tasks/IUpgradableRequirementsDataProvider.h"

namespace Tundralis {

// What story tasks read of a state-changeable object's items: the amounts its
// settings ask for and, as a provider, what was put in so far
// (StatefullObjectData implements it).
class IStatefullObjectData : public IUpgradableRequirementsDataProvider {
public:
    // Item to count, in the settings' order.
    virtual const Engine::OrderedMap<ItemId, int>& RequiredItems() const = 0;
};

}  // namespace Tundralis
