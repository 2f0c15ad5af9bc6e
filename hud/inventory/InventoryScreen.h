#pragma once

namespace Tundralis::UI {

// The facade's inventory screen: hides the rest of the stack and fills the
// window with a view model over the state's models.
void RegisterInventoryScreen();

}  // namespace Tundralis::UI
