#pragma once

#include "crafting/idleloot/IdleLootUiContext.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

// What the idle-loot windows and the HUD's idle-loot button are built with,
// from a gameplay state's models; its model is null when the state has no
// idle loot. The skip buttons open the skip-time window through the UI facade.
IdleLootUiContext MakeIdleLootUiContext(IModelsHolder& models);

// The UI facade's idle-loot screen: IdleLootWindow on top of the stack with a
// new window view model over the state's models.
void RegisterIdleLootScreen();

}  // namespace Tundralis::UI
