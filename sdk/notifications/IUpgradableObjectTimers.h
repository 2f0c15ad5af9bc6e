#pragma once

#include <vector>

#include "sdk/notifications/UpgradableObjectTimer.h"

namespace Tundralis {

// The upgradable-objects model's objects with their upgrade timers.
class IUpgradableObjectTimers {
public:
    virtual ~IUpgradableObjectTimers() = default;

    virtual std::vector<UpgradableObjectTimer> AllUpgradableObjects() const = 0;
    // The object's state; UpgradingNotStarted for an id the model lacks.
    virtual UpgradableObjectState GetUpgradableObjectState(UpgradableObjectId id) const = 0;
};

}  // namespace Tundralis
