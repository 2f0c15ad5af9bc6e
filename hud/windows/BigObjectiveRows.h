#pragma once

namespace Tundralis::UI {

// Fills the world-window rows of big objectives and their task lists: the
// window of the active range, or a wait while no range holds the current task.
void RegisterBigObjectiveRows();

}  // namespace Tundralis::UI
