#pragma once

#include <cstdint>

#include "sdk/notifications/UpgradableObjectId.h"
#include "sdk/notifications/UpgradableObjectState.h"

namespace Tundralis {

// One upgradable object of the upgradable-objects model.
struct UpgradableObjectTimer {
    UpgradableObjectId Id = UpgradableObjectId::None;
    UpgradableObjectState State = UpgradableObjectState::UpgradingNotStarted;
    bool IsMaxLevelReached = false;
    std::int64_t UpgradeDoneTime = 0;  // Unix seconds
};

}  // namespace Tundralis
