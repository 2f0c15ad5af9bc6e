#pragma once

#include <string>

#include "items/ItemId.h"
#include "upgrades/stateful/StatefulObjectWindowContext.h"
#include "upgrades/windows/ItemsForAdOffer.h"

namespace Tundralis {

// The advert offer of a timed state-changeable object's window; the object
// waits for items in its first state.
class StatefullObjectItemsForAdViewModel final : public ItemsForAdOffer {
public:
    StatefullObjectItemsForAdViewModel(const StatefulObjectWindowContext& context, ItemId item, int amount,
                                       const std::string& objectGuid);
};

}  // namespace Tundralis
