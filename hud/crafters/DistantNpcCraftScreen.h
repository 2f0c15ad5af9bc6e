#pragma once

namespace Tundralis::UI {

// The UI facade's distant craft screen: the window on top of the stack for a
// crafter group (the argument, a CraftersGroupId; `Mechanic` without one),
// with the group's NPC look and its crafter NPCs in the scene.
void RegisterDistantNpcCraftScreen();

}  // namespace Tundralis::UI
