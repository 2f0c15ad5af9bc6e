/*
 * Numbers the upgrade states; saved records store these values.
 */
#pragma once

namespace Tundralis {

enum class UpgradableObjectState : int {
    UpgradingNotStarted = 0,
    Upgrading = 1,
    Upgraded = 2,
    MaxLevelReached = 3,
};

}  // namespace Tundralis
