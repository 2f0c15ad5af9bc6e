#pragma once

namespace Tundralis {

// Fills the world-window row of the progressable stations (row 5): the
// upgrade window over the station's UI owner unless the progressable is at
// its maximum level; when the window already shows there it is brought on top
// and the station waits. At scene start the stations with an upgrade record
// or the player at them show their windows.
void RegisterProgressableUpgradeRow();

}  // namespace Tundralis
