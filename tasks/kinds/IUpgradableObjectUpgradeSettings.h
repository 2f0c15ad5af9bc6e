#pragma once

#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {

// The upgrade tables of the upgradable objects as story tasks walk them
// (UpgradableObjectsSettings implements it).
class IUpgradableObjectUpgradeSettings {
public:
    virtual ~IUpgradableObjectUpgradeSettings() = default;

    // The RequiredItems of the object's upgrade from that level to the next;
    // null when the object or that level has no upgrade.
    virtual const std::vector<ItemTypeAmountPair>* GetUpgradeSettingsForLevel(UpgradableObjectId id,
                                                                             int level) const = 0;
};

}  // namespace Tundralis
