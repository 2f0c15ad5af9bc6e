#pragma once

namespace Tundralis::UI {

// The UI facade's big crafter screen: the big crafter window on top of the
// stack with a view model for the crafter it is asked for, built when the
// window is created.
void RegisterBigCrafterScreen();

}  // namespace Tundralis::UI
