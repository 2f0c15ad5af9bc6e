#pragma once

namespace Tundralis {

// Fills the world-window row of the thermo-suit station (row 9): its window
// over the crafter's UI owner on every entry (no test for one shown); at scene
// start when the player stands there or an upgrade record exists.
void RegisterThermoSuitRow();

}  // namespace Tundralis
