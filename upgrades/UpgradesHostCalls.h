#pragma once

namespace Tundralis {

// The host's "call" entries that drive the upgradable objects until their
// windows exist: ApplyUpgradeItems {object, item, amount}, UpgradeObject and
// ConfirmUpgrade {object}.
void RegisterUpgradesHostCalls();

}  // namespace Tundralis
