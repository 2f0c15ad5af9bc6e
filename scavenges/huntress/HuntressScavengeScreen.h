#pragma once

namespace Tundralis {

// The UI facade's huntress scavenge screen: the window on top of the stack
// over the huntress it is asked for (a Gameplay::HuntressNpc*), with a new
// window view model over her delivery.
void RegisterHuntressScavengeScreen();

}  // namespace Tundralis
