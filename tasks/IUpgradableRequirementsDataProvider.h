#pragma once

#include "items/ItemId.h"

namespace Tundralis {

// The items an upgrade asks for and what was handed over so far.
class IUpgradableRequirementsDataProvider {
public:
    virtual ~IUpgradableRequirementsDataProvider() = default;

    // True when every required amount was handed over; true with nothing required.
    virtual bool AreAllRequiredItemsApplied() const = 0;
    // The required amount; 0 when the item is not required.
    virtual int GetItemsRequirement(ItemId id) const = 0;
    // The handed-over amount; 0 when none.
    virtual int GetAppliedItemsCount(ItemId id) const = 0;
};

}  // namespace Tundralis
