#pragma once

namespace Tundralis::UI {

// Fills the world-window row of coming-soon signs: walking in always opens the
// sign's window over its UI owner (never waits), leaving hides it.
void RegisterComingSoonRow();

}  // namespace Tundralis::UI
