#pragma once

namespace Tundralis {

// Fills the world-window row of the upgradable objects (row 1): the upgrade
// window over the object's UI owner unless a blocker ties the object to a
// destructible; when the window already shows there it is brought on top and
// the object waits. At scene start the objects the player stands at, or whose
// upgrade runs or is finished, show their windows.
void RegisterUpgradeObjectRow();

}  // namespace Tundralis
