#pragma once

#include <vector>

#include "sdk/notifications/ProgressableUpgradeTimer.h"

namespace Tundralis {

// The progressables model's running upgrades.
class IProgressableTimers {
public:
    virtual ~IProgressableTimers() = default;

    virtual std::vector<ProgressableUpgradeTimer> UpgradingProgressables() const = 0;
};

}  // namespace Tundralis
