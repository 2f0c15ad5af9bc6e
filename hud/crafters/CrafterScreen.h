#pragma once

namespace Tundralis::UI {

// The UI facade's crafter screen: the NPC crafter window on top of the stack
// with a view model for the crafter it is asked for.
void RegisterCrafterScreen();

}  // namespace Tundralis::UI
