#pragma once

namespace Tundralis::UI {

// Fills the world-window rows of the shovel and axe workbenches (rows 2 and
// 3): the tool-upgrade window while the next tool of the kind exists and is
// within this scene's cap, else the bench waits; the cap hides it.
void RegisterToolUpgradeRows();

}  // namespace Tundralis::UI
