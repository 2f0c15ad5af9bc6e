#pragma once

#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {

// The story's level-ups of upgradable objects (UpgradableObjectsModel implements it).
class IUpgradableObjectLevels {
public:
    virtual ~IUpgradableObjectLevels() = default;
    // One level up in the saved data; `skipRedraw` leaves the scene object as it is.
    virtual void IncreaseObjectLevel(UpgradableObjectId id, bool skipRedraw) = 0;
};

}  // namespace Tundralis
