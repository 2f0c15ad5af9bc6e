#pragma once

namespace Tundralis {

// The UI facade's base-level upgrades trader screen: its window on top of the
// stack with a view model for the crafter it is asked for.
void RegisterBaseLevelUpgradesTraderScreen();

}  // namespace Tundralis
