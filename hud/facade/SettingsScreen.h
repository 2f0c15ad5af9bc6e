#pragma once

namespace Tundralis::UI {

// The facade's settings screen: the pause menu on top of the stack with a
// view model over the state's models.
void RegisterSettingsScreen();

}  // namespace Tundralis::UI
