#pragma once

#include "crafting/WorkshopId.h"

namespace Tundralis {

class IUpgradableItemCraftSettings;

// The craft settings' upgradable items by workshop, as the base-level
// upgrades read them (the craft settings implement it).
class IUpgradableItemsCraftSettings {
public:
    virtual ~IUpgradableItemsCraftSettings() = default;
    // Null when the workshop makes no upgradable item.
    virtual const IUpgradableItemCraftSettings* GetUpgradableItem(WorkshopId workshop) const = 0;
};

}  // namespace Tundralis
