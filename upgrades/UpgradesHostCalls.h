#pragma once

namespace Tundralis {

// The host's "call" entries that drive the upgradable objects until their
// windows exist: ApplyUpgradeItems {object, item, amount}, UpgradeObject and
// ConfirmUpgrade {object}; and the perks until their window exists: UnlockPerk
// {tier} buys the tier's next perk.
void RegisterUpgradesHostCalls();

}  // namespace Tundralis
