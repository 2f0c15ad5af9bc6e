#pragma once

namespace Tundralis::UI {

// The facade's boosters screen: on top of the stack with a view model over
// the state's idle loot and store.
void RegisterBoostersScreen();

}  // namespace Tundralis::UI
